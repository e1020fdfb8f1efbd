#pragma once
// How Ridorere, the violet spider queen of the hive, looks and sounds: her body frames (eight
// legs, a swollen abdomen with a golden crest, a tiara and a cluster of red eyes), the state
// machines of her three phases with the animation events their controllers answer, her web
// balls, webs, thorns and insect swarms, the effects and the short synthesized sounds. Her
// attacks show before they land: she rears up with fangs spread before every shot.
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

// The queen standing: the dormant boss's picture.
engine::render::Sprite RidorereBodySprite();

// Phase 0: triggers "Idle", "Attack" (PlayAttackSound, then ShootAtPlayer) and "Run" (a
// PlayFootstep on each footfall).
std::shared_ptr<const engine::render::AnimatorController> RidorereScuttleAnimator();
// Phase 1: triggers "Idle" and "Attack" (PlayAttackSound, then ShootAtPlayer), bool
// "isWalking" while she walks up to the hero.
std::shared_ptr<const engine::render::AnimatorController> RidorereFanAnimator();
// Phase 2: bool "IsAttacking" for the rampage.
std::shared_ptr<const engine::render::AnimatorController> RidorereRampageAnimator();

engine::render::Sprite RidorereWebBallSprite();
engine::render::Sprite RidorereWebSprite();
engine::render::Sprite RidorereThornSprite();
engine::render::Sprite RidorereSwarmSprite();

// A swarm's buzzing look: its sprite, a cloud of specks and a jitter.
void DressRidorereSwarm(engine::SceneObject* o);
// The rampage's swirl of torn web (child of the phase) and the dust at her feet.
engine::SceneObject* BuildRidorereOrbit(engine::Engine& e);
engine::SceneObject* BuildRidorereDust(engine::Engine& e);

// Effects, one scene object each.
engine::SceneObject* BuildRidorereAppearEffect(engine::Engine& e);
engine::SceneObject* BuildRidorerePhaseChangeEffect(engine::Engine& e);  // its animation calls SpawnBugFlows
engine::SceneObject* BuildRidorereFinalPhaseEffect(engine::Engine& e);
engine::SceneObject* BuildRidorereDeathEffect(engine::Engine& e);
engine::SceneObject* BuildRidorereWebSplash(engine::Engine& e);

// Sounds; null without an audio system.
struct RidorereSounds {
    const engine::audio::AudioClip *roar, *hiss, *footstep, *chitter, *rage, *spit;
};
RidorereSounds RidorereSoundClips();

}  // namespace game::content
