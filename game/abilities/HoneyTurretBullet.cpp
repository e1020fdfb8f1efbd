/*
 * Flies a honey shot straight ahead until it bursts or its time runs out. Launch starts the
 * flight, Update moves and ages the shot and arms it after minLifetime, and a subclass decides
 * when to call Burst. Once spent_ is set, the shot neither moves nor bursts again.
 */
#include "game/abilities/HoneyTurretBullet.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/abilities/HoneyBullet.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

void HoneyStraightShot::Launch(Vec2 direction) {
    shootDirection = direction;
    launched_ = true;
    age_ = 0;
    canHitEnemies = false;
    if (auto* ps = trail.Get()) ps->Play();
}

// A reused shot stays still until Launch; spent_ must be cleared here, since Launch leaves it
// alone.
void HoneyStraightShot::OnReuse() {
    shootDirection = {};
    canHitEnemies = false;
    age_ = 0;
    launched_ = false;
    spent_ = false;
}

void HoneyStraightShot::Update() {
    if (!launched_ || spent_) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform& t = GetTransform();
    t.SetPosition(t.Position() + Vec3(shootDirection * (speed * dt)));
    age_ += dt;
    // Running out of time shows the effect but deals no splash. At speed 7 the shot arms after
    // about 3.5 units and ends after about 28.
    if (age_ >= maxLifetime) {
        spent_ = true;
        if (auto* ps = trail.Get()) ps->Stop();
        SpawnTimedEffect(honeyEffect, t.Position(), kEffectSeconds);
        engine::Destroy(&Object());
        return;
    }
    if (age_ >= minLifetime) canHitEnemies = true;
    if (canHitEnemies) WhileArmed();
}

void HoneyStraightShot::Burst() {
    // Several colliders can touch the bullet before it is gone; only the first causes a splash.
    if (spent_) return;
    spent_ = true;
    const Vec3 here = GetTransform().Position();
    SplashHoney({.centre = here.xy(), .radius = damageRadius, .damage = damage, .knockback = knockbackForce,
                 .slows = true, .source = &Object()},
                scratch_);
    if (auto* ps = trail.Get()) ps->Stop();
    SpawnTimedEffect(honeyEffect, here, kEffectSeconds);
    engine::Destroy(&Object());
}

void HoneyTurretBullet::Initialize(Vec2 direction) {
    Launch(direction.Magnitude() <= 0.00001f ? Vec2{} : direction.Normalized());
}

void HoneyTurretBullet::Touch(engine::Collider2D& other) {
    if (canHitEnemies && IsHoneyTarget(other)) Burst();
}

}  // namespace game
