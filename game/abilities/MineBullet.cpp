/*
 * Flies a bullet in a straight line and spends it on the first enemy collider it touches.
 * Initialize must be called after creation: it sets the direction, draws the size that fixes
 * damage and speed, delays the collider and schedules removal. Enter and stay contacts both go
 * through Touch, where spent_ allows a single hit.
 */
#include "game/abilities/MineBullet.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/core/Damageable.h"
#include "game/enemies/EnemyController.h"

namespace game {

void MineBullet::Initialize(engine::Vec2 bulletDirection) {
    direction = bulletDirection;
    collider_ = GetComponent<engine::Collider2D>();
    if (auto* c = collider_.Get()) {
        c->SetEnabled(false);
        StartRoutine(ArmLater());
    }
    SetSize(engine::Random::Range(0.5f, 1.0f));
    engine::Destroy(&Object(), lifeTime);
}

void MineBullet::SetSize(float s) {
    GetTransform().SetLocalScale({s, s, 1});
    // Maps sizes 0.5 to 1 onto 0 to 1. With the default limits, size 0.75 gives k = 0.5, so damage
    // 7.5 and speed 7.5; sizes outside the range are clamped for both.
    const float k = engine::math::Clamp01((s - 0.5f) * 2);
    damage = minDamage + k * (maxDamage - minDamage);
    speed = minSpeed + k * (baseSpeed - minSpeed);
}

// Under the default rounding mode 7.5 becomes 8 and 6.5 becomes 6.
int MineBullet::HitAmount() const { return static_cast<int>(std::nearbyint(damage)); }

engine::Routine MineBullet::ArmLater() {
    co_await engine::Wait(damageDelay);
    if (auto* c = collider_.Get()) c->SetEnabled(true);
}

void MineBullet::OnReuse() {
    GetTransform().SetLocalScale({1, 1, 1});
    direction = {};
    damage = speed = 0;
    spent_ = false;
}

void MineBullet::Update() {
    engine::Transform& t = GetTransform();
    t.SetPosition(t.Position() + engine::Vec3(direction * (speed * engine::Time::deltaTime())));
}

void MineBullet::Touch(engine::Collider2D& other) {
    if (spent_ || !other.CompareTag("Enemy")) return;
    // Set before the hit, so another contact reaching Touch ahead of the removal is ignored.
    spent_ = true;
    if (other.Object().GetComponent<EnemyController>()) DealHit(other, {.amount = HitAmount(), .source = &Object()});
    engine::Destroy(&Object());
}

}  // namespace game
