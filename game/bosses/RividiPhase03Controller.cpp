/*
 * Alternates a rest and a straight jump at the player. Update counts the timer down, warns shortly
 * before the jump and ends the jump on a hit, an obstacle or a timeout; a collision with an object
 * tagged Obstacle ends it too. ChangeState switches velocity, animation, sound and the step
 * routine together, so a new transition must go through it rather than set currentState.
 */
#include "game/bosses/RividiPhase03Controller.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"

namespace game {

void RividiPhase03Controller::Awake() {
    BossPhaseController::Awake();
    body_ = GetComponent<engine::Body2D>();
    // A mask left at zero would match no layer, so it defaults to the walls.
    if (obstacleLayer == 0) obstacleLayer = engine::Layers::GetMask({"Walls"});
    if (!sfxSource) sfxSource = GetComponent<engine::audio::AudioSource>();
    if (auto* src = sfxSource.Get()) {
        src->playOnAwake = false;
        src->loop = false;
    }
}

void RividiPhase03Controller::Start() { ChangeState(State::Idle); }

void RividiPhase03Controller::Update() {
    stateTimer -= engine::Time::deltaTime();
    if (currentState == State::Jumping) {
        const engine::Vec2 at = GetTransform().Position().xy();
        const bool hit = RadiusHit(at + engine::Vec2{0, damageRadiusYOffset}, damageRadius, damage, damageCooldown) != nullptr;
        if (hit) {
            if (const engine::SceneObject* hero = engine::FindWithTag("Player")) {
                engine::Vec3 p = hero->GetTransform().Position();
                p.z = 0;
                BossController::SpawnEffect(hitEffectPrefab, p, kHitEffectSeconds);
            }
        }
        if (hit || ObstacleAhead() || stateTimer <= 0) ChangeState(State::Idle);
    } else {
        if (!warned_ && stateTimer <= dashWarningLead) {
            warned_ = true;
            // The warning lives for the rest of the wait and goes as the jump begins; a long frame
            // can leave the timer below zero, hence the max.
            if (dashWarningEffect)
                if (engine::SceneObject* fx = engine::Instantiate(dashWarningEffect, GetTransform().Position(), 0, &GetTransform()))
                    engine::Destroy(fx, std::max(stateTimer, 0.0f));
            PlayOneShot(sfxSource.Get(), dashWarningClip, 0.9f, {0.95f, 1.05f});
        }
        if (stateTimer <= 0) ChangeState(State::Jumping);
    }
    UpdateFlash();
}

bool RividiPhase03Controller::ObstacleAhead() {
    const engine::Vec2 at = GetTransform().Position().xy();
    engine::Physics2D::OverlapCircleAll(at, damageRadius, obstacleLayer, obstacles_);
    for (engine::Collider2D* c : obstacles_) {
        if (!c || &c->Object() == &Object()) continue;
        // Only what lies ahead counts. With direction (1, 0), a wall point 0.5 behind gives -0.5
        // and is ignored, so the boss can jump away from a wall it touches; one 0.5 in front gives
        // 0.5 and ends the jump.
        if (engine::Vec2::Dot(c->ClosestPoint(at) - at, direction) > 0) return true;
    }
    return false;
}

void RividiPhase03Controller::ChangeState(State next) {
    if (currentState == State::Jumping) StopJumpLoop();
    currentState = next;
    engine::render::Animator* a = animator.Get();
    if (next == State::Jumping) {
        stateTimer = jumpDuration;
        // Aimed once at take-off, so the jump does not follow a player who steps aside.
        direction = AimAtPlayer();
        FaceAlong(direction);
        // Must be set before SpawnSteps starts, because its loop runs only while this is true.
        isJumping = true;
        if (auto* b = body_.Get()) b->SetVelocity(direction * jumpSpeed);
        if (a) a->SetBool("isJumping", true);
        engine::audio::AudioSource* src = sfxSource.Get();
        PlayOneShot(src, jumpStartClip, jumpStartVolume);
        if (src && jumpLoopClip) {
            src->clip = jumpLoopClip;
            src->volume = jumpLoopVolume;
            src->loop = true;
            if (!src->IsPlaying()) src->Play();
        }
        StopRoutine(steps_);
        steps_ = StartRoutine(SpawnSteps());
    } else {
        isJumping = false;
        stateTimer = idleTime;
        if (auto* b = body_.Get()) b->SetVelocity({});
        StopRoutine(steps_);
        if (a) a->SetBool("isJumping", false);
        warned_ = false;
    }
}

engine::Routine RividiPhase03Controller::SpawnSteps() {
    while (isJumping) {
        if (stepPrefab) engine::Instantiate(stepPrefab, GetTransform().Position());
        co_await engine::Wait(spawnInterval);
    }
}

void RividiPhase03Controller::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.Object().CompareTag("Obstacle")) ChangeState(State::Idle);
}

void RividiPhase03Controller::StopJumpLoop() {
    engine::audio::AudioSource* src = sfxSource.Get();
    // The source also plays one-shots, so it is stopped only while it is looping this clip.
    if (!src || !src->loop || src->clip != jumpLoopClip) return;
    src->Stop();
    src->loop = false;
    src->clip = nullptr;
}

void RividiPhase03Controller::OnDisable() {
    StopJumpLoop();
    StopRoutine(steps_);
}

}  // namespace game
