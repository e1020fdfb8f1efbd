/*
 * Moves the dog through three states held in isIdle and hasReachedTarget: hunting, running on and
 * resting. Update handles one state per frame and returns, so a change of state takes effect on
 * the next frame. PerformAttack stands apart from this cycle and reads neither flag.
 */
#include "game/abilities/SpiritDogMovement.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/abilities/StrikeEffects.h"

namespace game {

using engine::Vec2;

void SpiritDogMovement::Update() {
    if (LifetimeOver()) return;
    const float dt = engine::Time::deltaTime();
    if (isIdle) {
        idleDuration -= dt;
        if (idleDuration <= 0) isIdle = false;
        SetBool("IsRunning", false);
        return;
    }
    if (hasReachedTarget) {
        RunTowards(GetTransform().Position().xy() + extraRunDirection * (speed * dt));
        extraRunTimer -= dt;
        if (extraRunTimer <= 0) {
            hasReachedTarget = false;
            isIdle = true;
            idleDuration = idleTimer;
        }
        return;
    }
    // The nearest enemy is looked up afresh on every hunting frame, so the dog can switch targets
    // in mid-dash.
    target = FindNearestEnemy();
    engine::Collider2D* t = target.Get();
    if (!t) {
        SetBool("IsRunning", false);
        return;
    }
    SetBool("IsRunning", true);
    const Vec2 there = t->GetTransform().Position().xy();
    const Vec2 step = RunTowards(there);
    // The distance is measured after the step, so arrival counts in the same frame. The direction
    // of that last step is kept for the run-on, which no longer needs the target.
    if (Vec2::Distance(GetTransform().Position().xy(), there) <= attackRange) {
        extraRunDirection = step.Normalized();
        hasReachedTarget = true;
        extraRunTimer = extraRunTime;
        target.Reset();
    }
}

void SpiritDogMovement::PerformAttack() {
    const Vec2 centre = GetTransform().Position().xy() + attackRangeOffset;
    engine::Physics2D::OverlapCircleAll(centre, attackRange, enemyLayer, strikeScratch_);
    for (engine::Collider2D* c : strikeScratch_) {
        // The effect shows for every collider found, even when DamageEnemy then reports that
        // nothing could be hurt.
        SpawnTimedEffect(hitEffect, c->GetTransform().Position(), kHitEffectLifetime);
        if (!DamageEnemy(*c, damage))
            engine::Log::Warning("Попадание по врагу, но не найден компонент EnemyController или FlyEnemy.");
    }
}

}  // namespace game
