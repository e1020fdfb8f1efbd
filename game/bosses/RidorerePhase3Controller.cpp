/*
 * Runs a two-state loop from Update: a timer counts down the rest or the rampage, and EnterIdle
 * and EnterAttack set the timer, effects, animator flag and loop volumes together. While the
 * rampage lasts, Rampage handles the chase, the contact damage and the thorns on each frame. Start
 * enters the rest, so Awake must already have found the body and the hero and prepared the loop
 * sources.
 */
#include "game/bosses/RidorerePhase3Controller.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/PlayerHealth.h"

namespace game {
namespace {
void PrepareLoop(engine::audio::AudioSource* src) {
    if (!src) return;
    src->loop = true;
    src->playOnAwake = false;
    // Starts at zero so that the first fade raises the loop from silence.
    src->volume = 0;
}
}  // namespace

void RidorerePhase3Controller::Awake() {
    BossPhaseController::Awake();
    body_ = GetComponent<engine::Body2D>();
    player = engine::FindWithTag("Player");
    PrepareLoop(idleLoopSource.Get());
    PrepareLoop(attackLoopSource.Get());
}

void RidorerePhase3Controller::Start() {
    if (engine::SceneObject* fx = orbitingEffect.Get()) fx->GetTransform().SetParent(&GetTransform(), false);
    EnterIdle();
}

void RidorerePhase3Controller::ShowRage(bool on) {
    for (engine::SceneObject* fx : {orbitingEffect.Get(), dustEffect.Get()})
        if (fx) fx->SetActive(on);
}

void RidorerePhase3Controller::EnterIdle() {
    currentState = State::Idle;
    stateTimer = idleDuration;
    if (auto* b = body_.Get()) b->SetVelocity({});
    ShowRage(false);
    if (auto* a = animator.Get()) a->SetBool("IsAttacking", false);
    // With the defaults the 3 s rest outlasts both the 1 s bite cooldown and the 2 s thorn
    // interval; a rest shorter than either would delay the first bite or thorn.
    lastDamageTime = lastBulletTime = engine::Time::time();
    StartLoopFade(idleFade_, idleLoopSource.Get(), idleLoopVolume, loopFadeTime, true);
    StartLoopFade(attackFade_, attackLoopSource.Get(), 0, loopFadeTime, true);
}

void RidorerePhase3Controller::EnterAttack() {
    currentState = State::Attack;
    stateTimer = activeDuration;
    ShowRage(true);
    if (auto* a = animator.Get()) a->SetBool("IsAttacking", true);
    StartLoopFade(attackFade_, attackLoopSource.Get(), attackLoopVolume, loopFadeTime, true);
    StartLoopFade(idleFade_, idleLoopSource.Get(), 0, loopFadeTime, true);
}

void RidorerePhase3Controller::Update() {
    stateTimer -= engine::Time::deltaTime();
    if (currentState == State::Idle) {
        if (stateTimer <= 0) EnterAttack();
    } else if (stateTimer <= 0) {
        EnterIdle();
    }
    // Tested after the transition: a rampage that starts on this frame acts at once, and one that
    // has just ended does nothing more.
    if (currentState == State::Attack) Rampage();
    UpdateFlash();
}

void RidorerePhase3Controller::Rampage() {
    const engine::SceneObject* hero = player.Get();
    if (!hero) return;
    const engine::Vec2 centre = GetTransform().Position().xy() + engine::Vec2{0, attackYOffset};
    const engine::Vec2 heroAt = hero->GetTransform().Position().xy();
    const float d = engine::Vec2::Distance(centre, heroAt);
    if (engine::Body2D* b = body_.Get()) {
        const engine::Vec2 toward = heroAt - centre;
        // The length test keeps Normalized away from a near-zero vector if stopChaseRadius is set
        // to zero or less.
        const bool chase = d > stopChaseRadius && toward.Magnitude() > 0.00001f;
        b->SetVelocity(chase ? toward.Normalized() * moveSpeed : engine::Vec2{});
        if (chase) FaceAlong(toward);
    }
    const float now = engine::Time::time();
    if (d <= attackRadius && now - lastDamageTime >= damageCooldown) {
        if (auto* health = hero->GetComponent<PlayerHealth>()) {
            health->TakeDamage(damage);
            lastDamageTime = now;
        }
    }
    if (now - lastBulletTime >= bulletSpawnInterval) {
        FireThorn(centre);
        // Counted from this shot, so a long frame gives one thorn and no burst to catch up.
        lastBulletTime = now;
    }
    if (engine::SceneObject* fx = orbitingEffect.Get()) fx->GetTransform().SetLocalPosition({0, effectOffset.y, 0});
}

void RidorerePhase3Controller::FireThorn(engine::Vec2 centre) {
    if (!bulletPrefab) return;
    // [0°, 360°): 360 is the same heading as 0.
    float angle = engine::Random::Range(0.0f, 360.0f);
    if (angle >= 360) angle = 0;
    const engine::Vec2 dir = engine::math::Rotate({1, 0}, angle);
    // With the default values an angle of 0 puts the thorn 2 units along +x from the centre and
    // sends it off at (4, 0).
    engine::SceneObject* thorn = engine::Instantiate(bulletPrefab, engine::Vec3(centre + dir * attackRadius), angle);
    if (!thorn) return;
    if (auto* b = thorn->GetComponent<engine::Body2D>()) b->SetVelocity(dir * bulletSpeed);
}

void RidorerePhase3Controller::OnDisable() {
    SilenceLoop(idleFade_, idleLoopSource.Get());
    SilenceLoop(attackFade_, attackLoopSource.Get());
    if (auto* b = body_.Get()) b->SetVelocity({});
}

}  // namespace game
