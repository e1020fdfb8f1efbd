/*
 * Runs the endless spawn loop and the single spawns it launches, each in a routine of its own so
 * that the loop keeps its interval while effects show.
 */
#include "game/enemies/EnemySpawnerBase.h"

#include "engine/core/Engine.h"

namespace game {

void EnemySpawnerBase::Start() {
    FindLevelControllers();
    StartRoutine(SpawnLoop());
}

void EnemySpawnerBase::ReserveSpawns(int count) {
    engine::ReserveRoutines(count, [this] { return SpawnOne(); });
}

engine::Routine EnemySpawnerBase::SpawnLoop() {
    co_await engine::Wait(startDelay);
    for (;;) {
        if (GateOpen() && currentEnemies < maxEnemies) StartRoutine(SpawnOne());
        co_await engine::Wait(spawnInterval);
    }
}

engine::Routine EnemySpawnerBase::SpawnOne() {
    // Drawn once, so the effect and the enemy share the spot.
    const engine::Vec3 position = NextSpawnPosition();
    if (spawnEffectPrefab) {
        // Held as a Ref because the effect may be gone by the end of the wait.
        engine::Ref<engine::SceneObject> effect = engine::Instantiate(spawnEffectPrefab, position);
        co_await engine::Wait(kSpawnEffectSeconds);
        if (effect) engine::Destroy(effect.Get());
    } else if (EffectOptional()) {
        co_await engine::NextFrame();
    } else {
        co_await engine::Wait(kSpawnEffectSeconds);
    }
    // Counted only when an instance really came out.
    if (enemyPrefab && engine::Instantiate(enemyPrefab, position)) ++currentEnemies;
}

}  // namespace game
