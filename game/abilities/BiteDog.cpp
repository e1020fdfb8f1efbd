/*
 * Steers a dog that runs to the nearest enemy and bites it. Update picks the target afresh each
 * frame and chooses between the running and attacking poses, but deals no damage; PerformAttack
 * does that and starts the cooldown.
 */
#include "game/abilities/BiteDog.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/abilities/StrikeEffects.h"

namespace game {

using engine::Vec2;

bool BiteDog::TargetInReach() const {
    const engine::Collider2D* t = target.Get();
    if (!t) return false;
    // Reach is measured to a point shifted by attackRangeOffset from the enemy, not to its centre.
    const Vec2 aim = t->GetTransform().Position().xy() + attackRangeOffset;
    return Vec2::Distance(GetTransform().Position().xy(), aim) <= attackRange;
}

void BiteDog::Awake() {
    DogBase::Awake();
    // Ready from the start: a dog that has just appeared runs at once instead of standing out
    // a cooldown it never started.
    lastAttackTime = spawnTime - attackCooldown;
}

void BiteDog::Update() {
    if (LifetimeOver()) return;
    target = FindNearestEnemy();
    OnTargetSearched();
    AfterTargetSearch();
    const bool ready = engine::Time::time() - lastAttackTime >= attackCooldown;
    if (target && ready) {
        const bool inReach = TargetInReach();
        SetBool("IsRunning", !inReach);
        SetBool("IsAttacking", inReach);
        if (!inReach) RunTowards(target->GetTransform().Position().xy());
        return;
    }
    // While the bite cools down, such a dog keeps its last pose as long as it has a target.
    if (target && holdPoseWhileCooling_) return;
    SetBool("IsRunning", false);
    SetBool("IsAttacking", false);
}

void BiteDog::PerformAttack() {
    engine::Collider2D* t = target.Get();
    // Tested again here, as the target may have gone or moved since Update chose the pose.
    if (!t || !TargetInReach()) return;  // out of reach: no bite, no cooldown
    SpawnTimedEffect(hitEffect, t->GetTransform().Position(), kHitEffectLifetime);
    if (!DamageEnemy(*t, damage) && warnOnStrayBite_)
        engine::Log::Warning("Попадание по врагу, но не найден компонент EnemyController или FlyEnemy.");
    lastAttackTime = engine::Time::time();
}

}  // namespace game
