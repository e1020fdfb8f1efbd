/*
 * Strikes each collider that touches a standing spear once, with rolled damage, effects and a
 * heal. Initialize turns the spear, Start sets its removal, and trigger contacts lead to Strike,
 * which uses hitTargets to refuse repeats.
 */
#include "game/abilities/IceSpearController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "game/abilities/HeroStrike.h"
#include "game/core/Damageable.h"

namespace game {

void IceSpearController::Initialize(engine::Vec2 direction) {
    GetTransform().SetRotation(std::atan2(direction.y, direction.x) * engine::math::Rad2Deg);
}

void IceSpearController::Start() { engine::Destroy(&Object(), lifetime); }

void IceSpearController::Strike(engine::Collider2D& target) {
    if (!target.CompareTag("Enemy") && !target.CompareTag("Destructible") && !target.CompareTag("Boss")) return;
    if (std::find(hitTargets.begin(), hitTargets.end(), &target) != hitTargets.end()) return;
    // Recorded before the damageable check, so a collider without one, or already dead, is not
    // looked at again.
    hitTargets.push_back(&target);
    Damageable* d = FindDamageable(target);
    if (!d || d->IsDead()) return;
    engine::SceneObject& struck = target.Object();
    // Read before the damage, so the effects do not depend on what the hit does to the target.
    const engine::Vec3 at = struck.GetTransform().Position();
    bool critical = false;
    const int damage = strike::RollDamage(minDamage, maxDamage, critical);
    strike::SpawnEffect(hitEffect, at, strike::kHitEffectLifetime);
    if (critical) strike::SpawnEffect(critEffect, at, strike::kCritEffectLifetime);
    // Along the spear: a pierced row of enemies is pushed the way the spear points.
    const engine::Vec2 push = GetTransform().Right();
    DealHitToEvery(target, {.amount = damage, .critical = critical, .source = &Object(), .knockback = push * knockbackForce});
    // In the default rounding mode, damage 5 gives 2.5 and heals 2, while damage 3 gives 1.5 and
    // also heals 2.
    const int heal = static_cast<int>(std::nearbyint(static_cast<float>(damage) * kVampirismShare));
    strike::FollowUp(struck, &Object(), heal, ricochetBulletPrefab);
}

}  // namespace game
