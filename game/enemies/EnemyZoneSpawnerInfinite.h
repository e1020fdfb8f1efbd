#pragma once
// Like EnemyZoneSpawner without the timer gate: spawns until the story level is completed.
#include <vector>

#include "engine/core/Ref.h"
#include "game/enemies/EnemySpawnerBase.h"

namespace engine {
class Collider2D;
}

namespace game {

class EnemyZoneSpawnerInfinite : public EnemySpawnerBase {
public:
    std::vector<engine::Ref<engine::Collider2D>> spawnZones;

    engine::Vec3 GetRandomSpawnPosition() const;
    void DecreaseEnemyCount() override { --currentEnemies; }

    engine::Ref<engine::Component> levelManager;

protected:
    bool GateOpen() const override;
    engine::Vec3 NextSpawnPosition() override { return GetRandomSpawnPosition(); }
    void FindLevelControllers() override;
};

}  // namespace game
