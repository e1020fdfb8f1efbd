#pragma once
// How Dadadad, the pale grub-eel of the lagoon, looks and sounds: its holes, its body rising
// from a hole, biting, curled up behind its bubble shield and spraying water, the state
// machines of its three phases and of its tentacles (with the animation events their
// controllers answer), the water beam, the effects and the short synthesized sounds. Every
// attack is announced: it rears back before a bite and puffs up before a spray, a tentacle's
// reach is a dark wet streak on the ground and it rears up before it lashes.
//
// The body's origin is the middle of its hole; it stands about 3.3 units tall above it.
#include <memory>

#include "engine/render/AnimatorController.h"
#include "engine/render/Sprite.h"

namespace engine {
class Engine;
class SceneObject;
namespace audio {
class AudioClip;
}
}  // namespace engine

namespace game::content {

inline constexpr float kDadadadHeight = 3.3f;     // world units above the hole
inline constexpr float kDadadadMouthHeight = 2.6f;  // world units: where the beams leave
inline constexpr float kTentacleReach = 3.2f;     // world units from its root to its tip

engine::render::Sprite DadadadHoleSprite();
engine::render::Sprite DadadadBodySprite();

// Phase 0: triggers "Appear", "Idle", "Attack" (PlayAttackSound, then DealDamage), "Block",
// "AfterBlock", "Disappear".
std::shared_ptr<const engine::render::AnimatorController> DadadadBiteAnimator();
// Phase 1: triggers "Appear", "Idle", "Precast" (SfxPrecast), "Attack", "Disappear".
std::shared_ptr<const engine::render::AnimatorController> DadadadSprayAnimator();
// Phase 2: triggers "Appear" (SfxAppear), "Idle", "Disappear" (SfxDisappear).
std::shared_ptr<const engine::render::AnimatorController> DadadadHopAnimator();
// A tentacle, drawn along its +y from its root: triggers "Idle", "Attack" (DealDamage as it
// slams down).
std::shared_ptr<const engine::render::AnimatorController> TentacleAnimator();
engine::render::Sprite TentacleStreakSprite();

// The water beam's tile, repeated along the beam: streaks that run along it as it scrolls.
engine::render::Sprite WaterBeamTile();

// Effects, one scene object each.
engine::SceneObject* BuildDadadadBubbles(engine::Engine& e);      // a sleeping boss's hole
engine::SceneObject* BuildDadadadBeamEffect(engine::Engine& e);   // spray at the mouth
engine::SceneObject* BuildDadadadPhaseChange(engine::Engine& e);
engine::SceneObject* BuildDadadadFinalPhase(engine::Engine& e);
engine::SceneObject* BuildDadadadDeath(engine::Engine& e);
engine::SceneObject* BuildTentacleSplash(engine::Engine& e);

// Sounds; null without an audio system.
struct DadadadSounds {
    const engine::audio::AudioClip *roar, *bite, *precast, *beamLoop, *appear, *disappear, *slap;
};
DadadadSounds DadadadSoundClips();

}  // namespace game::content
