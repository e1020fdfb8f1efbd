/*
 * Deals a slash's damage in a single pass when it starts, then leaves the object to its timed
 * removal. Initialize must set the rotation before Start, because PerformArcAttack takes its
 * facing from it. Each collider inside the arc goes through ApplyDamage, which rolls, hits, shows
 * the effects and triggers the follow-up skills.
 */
#include "game/abilities/ClawsController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/abilities/HeroStrike.h"
#include "game/core/Damageable.h"

namespace game {

void ClawsController::Initialize(engine::Vec2 direction) {
    GetTransform().SetRotation(std::atan2(direction.y, direction.x) * engine::math::Rad2Deg);
}

void ClawsController::Awake() { builtScale_ = GetTransform().LocalScale(); }

void ClawsController::OnReuse() {
    GetTransform().SetLocalScale(builtScale_);
    // Without this a reused slash would skip enemies struck in its previous use.
    hitEnemies.clear();
}

void ClawsController::Start() {
    engine::Destroy(&Object(), lifetime);
    PerformArcAttack();
}

void ClawsController::PerformArcAttack() {
    const engine::Vec2 here = GetTransform().Position().xy();
    const engine::Vec2 facing = GetTransform().Right();
    // A small tolerance keeps a target exactly on the arc's edge inside despite rounding.
    const float halfArc = slashAngle * 0.5f + 1e-3f;
    engine::Physics2D::OverlapCircleAll(here, attackRadius, targetLayers, scratch_);
    for (engine::Collider2D* c : scratch_) {
        const engine::Vec2 to = (c->GetTransform().Position().xy() - here).Normalized();
        // Rounding can push the dot product just past 1, where acos yields NaN; NaN fails the
        // comparison below and would count as inside the arc. With slashAngle 100, a target 45
        // degrees off is struck and one 60 degrees off is skipped.
        const float cosine = std::clamp(engine::Vec2::Dot(facing, to), -1.0f, 1.0f);
        if (std::acos(cosine) * engine::math::Rad2Deg > halfArc) continue;
        if (std::find(hitEnemies.begin(), hitEnemies.end(), c) != hitEnemies.end()) continue;
        hitEnemies.push_back(c);
        ApplyDamage(*c);
    }
}

void ClawsController::ApplyDamage(engine::Collider2D& target) {
    Damageable* d = FindDamageable(target);
    // Leaving here also withholds the effects, healing and ricochet, so the dead give none of
    // them.
    if (!d || d->IsDead()) return;
    engine::SceneObject& struck = target.Object();
    const engine::Vec3 at = struck.GetTransform().Position();
    bool critical = false;
    const int damage = strike::RollDamage(minDamage, maxDamage, critical);
    const engine::Vec2 push = (at - GetTransform().Position()).xy().Normalized();
    DealHit(target, {.amount = damage, .critical = critical, .source = &Object(), .knockback = push * knockbackForce});
    strike::SpawnEffect(hitEffect, at, strike::kHitEffectLifetime);
    if (critical) strike::SpawnEffect(critEffect, at, strike::kCritEffectLifetime);
    strike::FollowUp(struck, &Object(), kVampirismHeal, ricochetBulletPrefab);
}

}  // namespace game
