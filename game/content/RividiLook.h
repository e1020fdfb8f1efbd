#pragma once
// How Rividi, the huge red-and-black horned beetle, looks and sounds: its body frames, the
// state machines of its three phases (with the animation events its phase controllers
// answer), the effects of its attacks and the short synthesized sounds. Every attack is
// announced before it lands: a snort and a warning ring before a charge or a dash, a crouch
// and a target mark before the slam, a rear-back before the spit.
#include <memory>

#include "engine/render/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "game/content/InsectLook.h"

namespace engine {
class Engine;
class SceneObject;
namespace audio {
class AudioClip;
}
}  // namespace engine

namespace game::content {

const InsectStyle& RividiStyle();
// The boss lying dormant: its idle picture.
engine::render::Sprite RividiBodySprite();

// Phase 0 (the charge): "Idle" and "Run", bool "isMoving".
std::shared_ptr<const engine::render::AnimatorController> RividiChargeAnimator();
// Phase 1: "Idle", "Jump" (SpawnJumpEffect, then PerformJump), "Air", "Land" (ends with
// OnLandingComplete) and "Attack" (SpawnBullet, then OnAttackComplete); bools "isJumping" and
// "isLanding", trigger "Attack".
std::shared_ptr<const engine::render::AnimatorController> RividiJumpAnimator();
// Phase 2 (the dash): "Idle" and "Dash", bool "isJumping".
std::shared_ptr<const engine::render::AnimatorController> RividiDashAnimator();

// Effects, one scene object each.
engine::SceneObject* BuildRividiAppearEffect(engine::Engine& e);
engine::SceneObject* BuildRividiPhaseChangeEffect(engine::Engine& e);
engine::SceneObject* BuildRividiFinalPhaseEffect(engine::Engine& e);
engine::SceneObject* BuildRividiDeathEffect(engine::Engine& e);
engine::SceneObject* BuildRividiWarning(engine::Engine& e);
engine::SceneObject* BuildRividiLandingMark(engine::Engine& e);
engine::SceneObject* BuildRividiJumpDust(engine::Engine& e);
engine::SceneObject* BuildRividiShockwave(engine::Engine& e);
engine::SceneObject* BuildRividiDashHit(engine::Engine& e);
engine::SceneObject* BuildRividiSpitHit(engine::Engine& e);
engine::SceneObject* BuildRividiSpitSplash(engine::Engine& e);

engine::render::Sprite RividiFootprintSprite();
engine::render::Sprite RividiSpitSprite();

// Sounds; null without an audio system.
struct RividiSounds {
    const engine::audio::AudioClip *roar, *snort, *run, *jump, *land, *spit, *dashStart, *dashLoop;
};
RividiSounds RividiSoundClips();

}  // namespace game::content
