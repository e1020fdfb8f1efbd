/*
 * Decides when and where the plain spawner places an enemy; the base's loop asks the gate, and
 * each spawn routine draws one point.
 */
#include "game/enemies/EnemySpawner.h"

#include "engine/core/Random.h"
#include "game/enemies/LevelControl.h"

namespace game {

void EnemySpawner::FindLevelControllers() {
    levelManager = LevelControl::FindStoryLevel();
    quickGameManager = LevelControl::FindQuickGame();
}

bool EnemySpawner::CanSpawnByTimeGate() const {
    const LevelControl* control = LevelControl::Of(levelManager);
    if (!control) control = LevelControl::Of(quickGameManager);
    if (!control) return true;
    if (control->LevelCompleted()) return false;
    // The comparison is strict: at the default of 2, a timer of exactly 2 already shuts the gate.
    return control->Timer() > stopSpawnBeforeEnd;
}

void EnemySpawner::DecreaseEnemyCount() {
    // Enemies report to the first spawner found, which need not have created them.
    if (currentEnemies > 0) --currentEnemies;
}

engine::Vec3 EnemySpawner::NextSpawnPosition() {
    const float x = engine::Random::Range(-spawnHalfSize.x, spawnHalfSize.x);
    const float y = engine::Random::Range(-spawnHalfSize.y, spawnHalfSize.y);
    return {x, y, 0};
}

}  // namespace game
