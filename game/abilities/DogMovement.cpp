/*
 * Runs a ranged-attack timer on top of the biting base class. The wind-up flag and the shot both
 * follow from one timestamp, lastRangedAttackTime, and the skills are read again on each pass, so
 * a change of skill counts from the next target search.
 */
#include "game/skills/AbilitySkill.h"
#include "game/abilities/DogMovement.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/abilities/DogShot.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {
namespace {
bool GeminiTaken() {
    const PlayerStatsSingleton* store = PlayerStatsSingleton::Instance();
    return store && store->geminiSkill() && store->geminiSkill()->IsUpgraded();
}
bool DogSkillActive() {
    const PlayerStatsSingleton* store = PlayerStatsSingleton::Instance();
    return store && store->dogSummonSkill() && store->dogSummonSkill()->IsActive();
}
}  // namespace

void DogMovement::Awake() {
    BiteDog::Awake();
    // Backdates the last shot so that the ordinary cooldown test gives the shorter first delay: a
    // dog spawned at 100 gets 100 + 7 - 10 = 97, winds up from 106.3 and may shoot from 107.
    lastRangedAttackTime = spawnTime + firstRangedAttackDelay - rangedAttackCooldown;
}

void DogMovement::AfterTargetSearch() {
    if (GeminiTaken()) {
        // Drops a wind-up already showing when gemini is taken during the cooldown.
        SetBool("DogRangeAttack", false);
        return;
    }
    const float since = engine::Time::time() - lastRangedAttackTime;
    if (since >= rangedAttackCooldown - kWindUpSeconds) SetBool("DogRangeAttack", true);
    if (DogSkillActive() && since >= rangedAttackCooldown) {
        PerformRangedAttack();
        lastRangedAttackTime = engine::Time::time();
    }
}

void DogMovement::PerformRangedAttack() {
    if (GeminiTaken()) {
        engine::Log::Info("Ranged attack is not possible because GeminiSkill is active.");
        return;
    }
    SetBool("DogRangeAttack", false);
    FireDogShot(shotPrefab, shotPoint ? shotPoint->GetTransform() : GetTransform(), GetTransform().LocalScale().x);
}

}  // namespace game
