/*
 * Adds a repeating area blast to the biting base class, driven by a routine of its own and so
 * independent of the bite cooldown and the current target.
 */
#include "game/abilities/DogMovementTeen.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/abilities/StrikeEffects.h"

namespace game {

void DogMovementTeen::Start() { StartRoutine(Blasts()); }

engine::Routine DogMovementTeen::Blasts() {
    // With the default values the blasts fall 3, 8, 13 and so on seconds after the routine starts.
    co_await engine::Wait(initialAoeDelay);
    for (;;) {
        AoeAttack();
        co_await engine::Wait(aoeAttackCooldown);
    }
}

void DogMovementTeen::AoeAttack() {
    lastAoeAttackTime = engine::Time::time();
    const engine::Vec3 here = GetTransform().Position();
    SpawnTimedEffect(blastEffect, here, kBlastEffectLifetime);
    // The scratch vector is a member so that its storage can be reused from blast to blast.
    engine::Physics2D::OverlapCircleAll(here.xy(), aoeRadius, enemyLayer, blastScratch_);
    for (engine::Collider2D* c : blastScratch_) DamageEnemy(*c, aoeDamage);
}

}  // namespace game
