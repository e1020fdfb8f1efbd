/*
 * Moves a small bullet in a random direction and lets it strike once it is old enough. Start picks
 * the direction and notes the time; Update moves it, removes it at lifeTime and otherwise arms it
 * through canDealDamage. The trigger handler acts only on an armed, unspent bullet.
 */
#include "game/abilities/RicochetBulletController.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "game/core/Damageable.h"

namespace game {

void RicochetBulletController::Start() {
    startTime = engine::Time::time();
    rb = GetComponent<engine::Body2D>();
    direction = engine::Vec3(engine::Random::InsideUnitCircle().Normalized());
    GetTransform().SetRotation(std::atan2(direction.y, direction.x) * engine::math::Rad2Deg);
    // A damage of zero or less set before the start becomes 1.
    if (damage <= 0) damage = 1;
}

void RicochetBulletController::OnReuse() {
    canDealDamage = false;
    spent_ = false;
}

void RicochetBulletController::Move() {
    engine::Transform& t = GetTransform();
    t.SetPosition(t.Position() + direction * (speed * engine::Time::deltaTime()));
}

void RicochetBulletController::Update() {
    Move();
    const float age = engine::Time::time() - startTime;
    if (age >= lifeTime) {
        engine::Destroy(&Object());
        return;
    }
    // At the default speed of 7 the bullet covers about 0.49 units in the 0.07 s before it is
    // armed.
    if (age >= delayBeforeDamage) canDealDamage = true;
}

void RicochetBulletController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!canDealDamage || spent_) return;
    // Tags only: no layers, no destructibles.
    if (!other.CompareTag("Enemy") && !other.CompareTag("Boss")) return;
    // When DealHit reports that nothing took the hit, the bullet is not spent and flies on.
    if (!DealHit(other, {.amount = damage, .source = &Object()})) return;
    spent_ = true;
    if (hitEffect)
        if (engine::SceneObject* fx = engine::Instantiate(hitEffect, GetTransform().Position(), engine::Random::Range(0.0f, 360.0f)))
            engine::Destroy(fx, kHitEffectLifetime);
    engine::Destroy(&Object());
}

}  // namespace game
