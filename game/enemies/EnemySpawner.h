#pragma once
// Spawns copies of one enemy template at random points of the world rectangle x -10..10,
// y -5..5 (its own position plays no part; a larger field may widen it), in story levels and the quick game, until the
// level's timer is down to stopSpawnBeforeEnd. Ground enemies report their removal to the
// first EnemySpawner of the scene, which keeps the level topped up.
#include "game/enemies/EnemySpawnerBase.h"

namespace game {

class EnemySpawner : public EnemySpawnerBase {
public:
    float stopSpawnBeforeEnd = 2;  // seconds left on the level timer at which spawning stops

    static constexpr float kHalfWidth = 10, kHalfHeight = 5;  // world units
    engine::Vec2 spawnHalfSize{kHalfWidth, kHalfHeight};      // the rectangle around the origin

    // Story level controller first, else the quick game's; with neither, always open.
    bool CanSpawnByTimeGate() const;
    // Never below 0.
    void DecreaseEnemyCount() override;

    engine::Ref<engine::Component> levelManager;
    engine::Ref<engine::Component> quickGameManager;

protected:
    bool GateOpen() const override { return CanSpawnByTimeGate(); }
    engine::Vec3 NextSpawnPosition() override;
    bool EffectOptional() const override { return true; }
    void FindLevelControllers() override;
};

}  // namespace game
