#pragma once
// The looks and sounds of the level hazards. Each hazard shows what it is about to do before
// it does it: a red ring where a rock or a leaping bug will land, a crack as wide as the
// grabber's reach, a heaving mound before a sand bug, a rustling nest before a caterpillar, a
// glowing cloud for a spore. Warnings are red-orange on the ground; hazards' own bodies are
// muted earth and plant colours, so they never pass for crystals or the hero.
#include <memory>

#include "engine/render/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "game/content/InsectLook.h"

namespace engine {
class SceneObject;
namespace audio {
class AudioClip;
}
}  // namespace engine

namespace game::content {

// Creatures drawn like the ground insects.
const InsectStyle& HopperStyle();   // the ambushing jumping bug: a long green hopper
const InsectStyle& SandBugStyle();  // a sand-coloured burrower with big mandibles

engine::render::Sprite LeafSprite(int variant);    // a falling leaf, about 0.8 units
engine::render::Sprite RockSprite();               // a lobbed rock, about 0.55 units
engine::render::Sprite RockPileSprite();           // where rocks are thrown from
engine::render::Sprite WarningRingSprite();        // red ring on the ground, 2 units across at scale 1
engine::render::Sprite GroundShadowSprite();       // soft dark ellipse under a flying thing
engine::render::Sprite GroundCrackSprite();        // the grabber's crack, 4 units across
engine::render::Sprite GrabberClawsSprite();       // two dark pincers rising from the ground
engine::render::Sprite SandMoundSprite();          // a heap of sand about to break
engine::render::Sprite SandPitSprite();            // a swirling sand trap, 3 units across
engine::render::Sprite ReedNestSprite();           // the caterpillar's nest
engine::render::Sprite CaterpillarSprite();        // a green caterpillar, facing right
engine::render::Sprite MushroomSprite();           // where spores come from
engine::render::Sprite SporeGlowSprite();          // the particle of a spore cloud
engine::render::Sprite CrystalRockSprite();        // grey rock studded with cyan crystals
engine::render::Sprite RockShardSprite();          // a shard of a broken rock
engine::render::Sprite HedgehogRestSprite();       // the hedgehog sitting, facing right
engine::render::Sprite HedgehogBallSprite();       // curled into a spiky ball

// The hedgehog's "Rest" and "Roll" states under the bool "isRolling".
std::shared_ptr<const engine::render::AnimatorController> HedgehogAnimator();

const engine::audio::AudioClip* RockThudClip();
const engine::audio::AudioClip* GrabberSnapClip();
const engine::audio::AudioClip* SandHissClip();
const engine::audio::AudioClip* SporePuffClip();
const engine::audio::AudioClip* RockShatterClip();
const engine::audio::AudioClip* HopperLeapClip();

}  // namespace game::content
