/*
 * Counts time while the clone skill is active and starts a spawn routine when the count reaches
 * the first delay or, later, the interval. Update and the routine share spawnTimer: Update adds to
 * it and the routine zeroes it as it begins.
 */
#include "game/abilities/ShadowCloneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/skills/AbilitySkill.h"

namespace game {

void ShadowCloneManager::Update() {
    // The check is repeated each frame, so counting goes on from the kept timer once a hero is
    // set; only the warning is limited to one.
    if (!playerTransform) {
        if (!warned_) engine::Log::Warning("Player transform is missing. ShadowCloneManager will stop.");
        warned_ = true;
        return;
    }
    const PlayerStatsSingleton* store = PlayerStatsSingleton::Instance();
    const bool held = store && store->shadowCloneSkill() && store->shadowCloneSkill()->IsActive();
    if (!held) {
        spawnTimer = 0;
        firstCloneSpawned = false;
        return;
    }
    spawnTimer += engine::Time::deltaTime();
    // With the defaults, sequences begin about 2 s and 22 s after the skill is taken, and their
    // clones appear at about 7 s and 27 s.
    if (!firstCloneSpawned && spawnTimer >= initialSpawnDelay) {
        firstCloneSpawned = true;
        StartRoutine(SpawnShadowCloneSequence());
    } else if (firstCloneSpawned && spawnTimer >= spawnInterval) {
        StartRoutine(SpawnShadowCloneSequence());
    }
}

engine::Routine ShadowCloneManager::SpawnShadowCloneSequence() {
    spawnTimer = 0;
    const engine::Vec3 hero = playerTransform->GetTransform().Position();
    const engine::Vec3 ball = engine::Random::InsideUnitSphere();
    // The point is fixed before the waits, so the clone appears at the effect's place even if the
    // hero has moved on. The sphere's y is dropped to keep the hero's height.
    const engine::Vec3 at{hero.x + spawnRadius * ball.x, hero.y, hero.z + spawnRadius * ball.z};
    engine::Ref<engine::SceneObject> effect;
    if (appearEffectPrefab) effect = engine::Instantiate(appearEffectPrefab, {at.x, at.y + appearEffectYOffset, at.z}, 0);
    co_await engine::Wait(cloneAppearDelay);
    if (shadowClonePrefab) engine::Instantiate(shadowClonePrefab, at, 0);
    co_await engine::Wait(kEffectLinger);
    if (effect) engine::Destroy(effect.Get());
}

}  // namespace game
