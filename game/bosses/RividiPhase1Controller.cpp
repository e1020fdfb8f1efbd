/*
 * Runs a boss phase as a two-state machine on one countdown: Update lowers stateTimer and calls
 * ChangeState when it runs out, while touching an obstacle can cut a run short. ChangeState starts
 * and stops a run's velocity, animation flag, camera shake and sound fade together, so a state
 * switched past it would leave some of them running. Start alone sets the state by hand, and
 * OnDisable stops both routines.
 */
#include "game/bosses/RividiPhase1Controller.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Animator.h"
#include "game/player/CameraFollow.h"

namespace game {
namespace {
constexpr float kShortestState = 0.05f;  // seconds: a zero tuning must not spin the machine
}

void RividiPhase1Controller::Awake() {
    BossPhaseController::Awake();
    body_ = GetComponent<engine::Body2D>();
    cameraFollow_ = engine::FindObjectOfType<CameraFollow>();
    if (auto* run = runAudioSource.Get()) {
        run->loop = true;
        run->playOnAwake = false;
        run->volume = 0;
    }
}

void RividiPhase1Controller::Start() {
    // Set directly, because ChangeState returns at once when the state is already Idle. By default
    // the first idle lasts 3 + 0.75 = 3.75 seconds.
    currentState = State::Idle;
    if (auto* b = body_.Get()) b->SetVelocity({});
    if (auto* a = animator.Get()) a->SetBool("isMoving", false);
    stateTimer = std::max(idleTime, kShortestState) + std::max(firstIdleExtra, 0.0f);
}

void RividiPhase1Controller::Update() {
    stateTimer -= engine::Time::deltaTime();
    if (currentState == State::Idle) {
        if (auto* b = body_.Get(); b && b->Velocity().SqrMagnitude() > 0) b->SetVelocity({});
        // warned_ limits the warning to one per idle, and ChangeState clears it for the next. With
        // the default lead of 0.7, a 3-second idle warns after about 2.3 seconds; the effect is
        // given just the time left, so it goes as the run starts.
        if (!warned_ && stateTimer <= chargeWarningLead) {
            warned_ = true;
            if (chargeWarningEffect) {
                if (engine::SceneObject* fx = engine::Instantiate(chargeWarningEffect, GetTransform().Position(), 0, &GetTransform()))
                    engine::Destroy(fx, std::max(stateTimer, 0.0f));
            }
            PlayOneShot(sfxSource.Get(), chargeWarningClip, 0.9f, {0.95f, 1.05f});
        }
        if (stateTimer <= 0) ChangeState(State::Moving);
    } else {
        const engine::Vec2 at = GetTransform().Position().xy() + engine::Vec2{0, damageRadiusYOffset};
        RadiusHit(at, damageRadius, damage, damageCooldown);
        if (stateTimer <= 0) ChangeState(State::Idle);
    }
    UpdateFlash();
}

void RividiPhase1Controller::ChangeState(State next) {
    // An obstacle touched while already idle changes nothing, so it can't restart the idle timer
    // or repeat the warning.
    if (next == currentState) return;
    currentState = next;
    if (next == State::Moving) {
        direction = AimAtPlayer();
        FaceAlong(direction);
        if (auto* b = body_.Get()) b->SetVelocity(direction * moveSpeed);
        isMoving = true;
        if (auto* a = animator.Get()) a->SetBool("isMoving", true);
        if (cameraFollow_ && !shake_.IsRunning()) shake_ = StartRoutine(ShakeLoop());
        StartRunFade(runVolume, runFadeIn);
        stateTimer = std::max(maxRunTime, kShortestState);
    } else {
        if (auto* b = body_.Get()) b->SetVelocity({});
        isMoving = false;
        if (auto* a = animator.Get()) a->SetBool("isMoving", false);
        StopRoutine(shake_);
        StartRunFade(0, runFadeOut);
        stateTimer = std::max(idleTime, kShortestState);
        warned_ = false;
    }
}

void RividiPhase1Controller::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.Object().CompareTag("Obstacle")) ChangeState(State::Idle);
}

engine::Routine RividiPhase1Controller::ShakeLoop() {
    while (currentState == State::Moving) {
        if (CameraFollow* follow = cameraFollow_.Get()) follow->Shake(shakePulsePeriod, runShakeAmplitude, runShakeFrequency);
        // The next pulse is asked for at 90% of the period (0.22 * 0.9 = 0.198 seconds), before
        // the last one has run out, so the shake has no gaps.
        co_await engine::Wait(shakePulsePeriod * 0.9f);
    }
}

void RividiPhase1Controller::StartRunFade(float target, float duration) {
    // The old fade has to stop first, or two routines would write the same volume in turn.
    StopRoutine(fade_);
    if (runAudioSource) fade_ = StartRoutine(FadeRunSound(target, duration));
}

engine::Routine RividiPhase1Controller::FadeRunSound(float target, float duration) {
    co_await FadeLoop(runAudioSource, target, duration);
    // Silenced, it is ready to be heard at its own volume when the next charge starts it.
    if (auto* src = runAudioSource.Get(); src && target <= 0) src->volume = runVolume;
}

void RividiPhase1Controller::OnDisable() {
    StopRoutine(shake_);
    StopRoutine(fade_);
    if (auto* src = runAudioSource.Get()) {
        src->volume = 0;
        src->Stop();
        src->volume = runVolume;
    }
}

}  // namespace game
