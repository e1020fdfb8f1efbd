/*
 * Adds a timed shot with a muzzle flash to the biting base class, checked after each target search
 * and held back until there is a target.
 */
#include "game/abilities/DogMovementDemon.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/core/Time.h"
#include "game/abilities/DogShot.h"
#include "game/abilities/StrikeEffects.h"

namespace game {

void DogMovementDemon::Awake() {
    BiteDog::Awake();
    // One full cooldown in the past, so even at game time 0 the test reads 0 - (-5) >= 5 and the
    // first target is shot at without a wait.
    lastRangedAttackTime = -rangedAttackCooldown;
}

void DogMovementDemon::AfterTargetSearch() {
    if (!target || engine::Time::time() - lastRangedAttackTime < rangedAttackCooldown) return;
    const engine::Transform& muzzle = shotPoint ? shotPoint->GetTransform() : GetTransform();
    SpawnTimedEffect(muzzleEffect, muzzle.Position(), kMuzzleEffectLifetime);
    FireDogShot(shotPrefab, muzzle, GetTransform().LocalScale().x);
    lastRangedAttackTime = engine::Time::time();
}

}  // namespace game
