/*
 * Alternates two attacks with an idle before each, passing control back and forth with the
 * animator. Update counts down the idle and picks the next attack, ChangeState sets the animator's
 * parameters, and the animation's events come back through Call until OnLandingComplete or
 * OnAttackComplete returns to Idle. The jump is a routine that moves the transform frame by frame.
 * Invulnerability is held by the boss controller and not here, so a jump that ends in any way,
 * OnDisable included, has to switch it off.
 */
#include "game/bosses/RividiPhase2Controller.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "game/bosses/BossController.h"
#include "game/player/CameraFollow.h"

namespace game {

void RividiPhase2Controller::Awake() {
    BossPhaseController::Awake();
    player = engine::FindWithTag("Player");
    cameraFollow_ = engine::FindObjectOfType<CameraFollow>();
    if (auto* src = sfxSource.Get()) {
        src->loop = false;
        src->playOnAwake = false;
    }
}

void RividiPhase2Controller::Start() {
    currentState = State::Jumping;  // so that the change below runs its Idle steps
    ChangeState(State::Idle);
}

BossRividiController* RividiPhase2Controller::Boss() const {
    // Null when no controller is set or it is of another type; SetInvulnerable then does nothing.
    return dynamic_cast<BossRividiController*>(bossController.Get());
}

void RividiPhase2Controller::SetInvulnerable(bool on) const {
    if (BossRividiController* boss = Boss()) boss->SetInvulnerable(on);
}

void RividiPhase2Controller::Update() {
    stateTimer -= engine::Time::deltaTime();
    if (const engine::SceneObject* hero = player.Get()) {
        engine::Transform& t = GetTransform();
        engine::Vec3 scale = t.LocalScale();
        const bool left = hero->GetTransform().Position().x < t.Position().x;
        // A negative x scale means facing left. Only the sign changes, so the boss keeps its size.
        if ((scale.x < 0) != left) {
            scale.x = -scale.x;
            t.SetLocalScale(scale);
        }
    }
    if (currentState == State::Idle && stateTimer <= 0) {
        // shouldAttackNext starts false, so the order is jump, attack, jump. The timer goes on
        // falling during an attack but is read only in Idle, which sets it afresh.
        ChangeState(shouldAttackNext ? State::Attack : State::Jumping);
        shouldAttackNext = !shouldAttackNext;
    }
    UpdateFlash();
}

// There is no early return for the current state: a second change to Idle restarts the cooldown.
void RividiPhase2Controller::ChangeState(State next) {
    currentState = next;
    engine::render::Animator* a = animator.Get();
    switch (next) {
        case State::Idle:
            isLanded = false;
            stateTimer = jumpCooldown;
            if (a) {
                a->SetBool("isJumping", false);
                a->SetBool("isLanding", false);
            }
            SetInvulnerable(false);
            break;
        case State::Jumping:
            SetInvulnerable(true);
            if (a) a->SetBool("isJumping", true);
            break;
        case State::Attack:
            if (a) a->SetTrigger("Attack");
            break;
        case State::Falling:
            break;
    }
}

void RividiPhase2Controller::PerformJump() {
    // A repeated animation event can't start a second jump, which would move the same transform
    // twice a frame.
    if (!jump_.IsRunning()) jump_ = StartRoutine(JumpRoutine());
}

void RividiPhase2Controller::SpawnJumpEffect() {
    PlayOneShot(sfxSource.Get(), jumpClip, jumpVolume, pitchRandom);
    BossController::SpawnEffect(jumpEffectPrefab, GetTransform().Position(), kJumpEffectSeconds);
}

engine::Routine RividiPhase2Controller::JumpRoutine() {
    engine::Transform& t = GetTransform();
    SetInvulnerable(true);
    const float top = t.Position().y + kJumpRise;
    // The rise and the drop are timed, not waited out by height: the body still meets the
    // field's walls on its way up and down, and a boss held under one would hang in the air,
    // invulnerable, for good.
    for (float risen = 0; risen < kJumpRise; co_await engine::NextFrame()) {
        const float step = kRiseSpeed * engine::Time::deltaTime();
        risen += step;
        engine::Vec3 p = t.Position();
        p.y += step;
        t.SetPosition(p);
    }
    co_await engine::Wait(kHangSeconds);
    if (const engine::SceneObject* hero = player.Get()) {
        // The hero's position is taken once, after the hang, so a hero who moves on during the
        // 0.5-second wait and the drop can escape the hit.
        landingPosition = hero->GetTransform().Position();
        BossController::SpawnEffect(landingMarkPrefab, landingPosition, markDuration);
        t.SetPosition({landingPosition.x, kDropHeight, landingPosition.z});
    } else {
        // Without a hero the boss comes down where it rose.
        landingPosition = {t.Position().x, top - kJumpRise, t.Position().z};
    }
    co_await engine::Wait(kMarkToDropSeconds);
    // For a mark at y 2 the drop is 20 - 2 = 18 units, which takes 18 / 45 = 0.4 seconds. A mark
    // at or above the starting height skips the loop.
    for (float fallen = 0, drop = t.Position().y - landingPosition.y; fallen < drop; co_await engine::NextFrame()) {
        const float step = kFallSpeed * engine::Time::deltaTime();
        fallen += step;
        engine::Vec3 p = t.Position();
        p.y -= step;
        t.SetPosition(p);
    }
    // The last step can overshoot, so the boss is put exactly on the landing point before the
    // damage is dealt there.
    t.SetPosition(landingPosition);
    if (CameraFollow* follow = cameraFollow_.Get()) follow->Shake(landingShakeDuration, landingShakeAmplitude, landingShakeFrequency);
    PlayOneShot(sfxSource.Get(), landClip, landVolume, pitchRandom);
    RadiusHit(landingPosition.xy() + engine::Vec2{0, damageRadiusYOffset}, damageRadius, damage, 0);
    isLanded = true;
    if (auto* a = animator.Get()) a->SetBool("isLanding", true);
    BossController::SpawnEffect(landEffectPrefab, t.Position(), kLandEffectSeconds);
    SetInvulnerable(false);
}

void RividiPhase2Controller::OnLandingComplete() {
    if (auto* a = animator.Get()) a->SetBool("isLanding", false);
    ChangeState(State::Idle);
}

void RividiPhase2Controller::SpawnBullet() {
    const engine::SceneObject* point = shotPoint.Get();
    if (!projectilePrefab || !point) return;
    const engine::Vec3 from = point->GetTransform().Position();
    // The shot goes right when there is no hero, or when the hero stands on the shot point and the
    // offset is too short to normalize. A hero 3 units right and 3 up gives an angle of 45
    // degrees.
    engine::Vec2 dir{1, 0};
    if (const engine::SceneObject* hero = player.Get()) {
        const engine::Vec2 d = hero->GetTransform().Position().xy() - from.xy();
        if (d.Magnitude() > 0.00001f) dir = d.Normalized();
    }
    const float angle = std::atan2(dir.y, dir.x) * engine::math::Rad2Deg;
    engine::Instantiate(projectilePrefab, from, angle);
}

void RividiPhase2Controller::OnAttackComplete() { ChangeState(State::Idle); }

void RividiPhase2Controller::OnDisable() {
    // A jump stopped midway never reaches its own SetInvulnerable(false), so without this the boss
    // would stay invulnerable after the phase.
    SetInvulnerable(false);
    StopRoutine(jump_);
}

}  // namespace game
