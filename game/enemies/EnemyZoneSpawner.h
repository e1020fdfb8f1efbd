#pragma once
// Spawns inside a list of zone shapes, in story levels only, until the level's timer is down
// to stopSpawnBeforeEnd. Nothing lowers its count, so maxEnemies is a total for the level.
#include <vector>

#include "engine/core/Ref.h"
#include "game/enemies/EnemySpawnerBase.h"

namespace engine {
class Collider2D;
}

namespace game {

class EnemyZoneSpawner : public EnemySpawnerBase {
public:
    float stopSpawnBeforeEnd = 2;  // seconds left on the level timer at which spawning stops
    std::vector<engine::Ref<engine::Collider2D>> spawnZones;

    // One zone with equal chances, then a uniform point of its bounding box; the origin (and
    // an error) without zones.
    engine::Vec3 GetRandomSpawnPosition() const;
    void DecreaseEnemyCount() override { --currentEnemies; }

    engine::Ref<engine::Component> levelManager;

protected:
    bool GateOpen() const override;
    engine::Vec3 NextSpawnPosition() override { return GetRandomSpawnPosition(); }
    void FindLevelControllers() override;
};

// A point of one of the zones, or the origin with `errorWhenEmpty` logged.
engine::Vec3 RandomPointInZones(const std::vector<engine::Ref<engine::Collider2D>>& zones, const char* errorWhenEmpty);

}  // namespace game
