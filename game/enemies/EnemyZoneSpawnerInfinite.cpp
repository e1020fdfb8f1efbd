/*
 * Feeds its own zones and error text to the shared picker, and spawns for as long as a story level
 * is there and not completed.
 */
#include "game/enemies/EnemyZoneSpawnerInfinite.h"

#include "engine/physics/Collider2D.h"
#include "game/enemies/EnemyZoneSpawner.h"
#include "game/enemies/LevelControl.h"

namespace game {

engine::Vec3 EnemyZoneSpawnerInfinite::GetRandomSpawnPosition() const {
    return RandomPointInZones(spawnZones, "No spawn zones defined in EnemyZoneSpawnerInfinite!");
}

void EnemyZoneSpawnerInfinite::FindLevelControllers() { levelManager = LevelControl::FindStoryLevel(); }

bool EnemyZoneSpawnerInfinite::GateOpen() const {
    const LevelControl* control = LevelControl::Of(levelManager);
    // No timer is asked; a missing level keeps the gate shut.
    return control && !control->LevelCompleted();
}

}  // namespace game
