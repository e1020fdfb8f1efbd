#pragma once
// What the three spawner kinds share: the enemy and spawn-effect templates, the cap, the
// interval, the start delay, the count of living enemies and the spawn loop. A kind says
// where enemies appear and when its gate is open.
//
// Spawn loop: wait startDelay, then for ever: if the gate is open and currentEnemies <
// maxEnemies, begin one spawn routine (not waited for); wait spawnInterval. The cap is
// compared with enemies already created, so routines still showing their spawn effect
// are not counted and the count can run past the cap by the decisions that fit into the
// effect's second.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace game {

class EnemySpawnerBase : public engine::Component {
public:
    engine::ObjectTemplate enemyPrefab;        // what is spawned
    engine::ObjectTemplate spawnEffectPrefab;  // shown at the spot before the enemy appears
    int maxEnemies = 10;                       // cap on currentEnemies
    float spawnInterval = 0.1f;                // seconds of game time between two decisions
    float startDelay = 2;                      // seconds of game time before the first decision

    int currentEnemies = 0;  // created by this spawner, less the removals reported to it

    static constexpr float kSpawnEffectSeconds = 1;

    virtual void DecreaseEnemyCount() = 0;

    void Start() override;

    // Memory ahead for `count` spawns under way at once, so a burst of replacements later
    // builds no routine (see engine::ReserveRoutines).
    void ReserveSpawns(int count);

protected:
    // Whether a new spawn may be decided now.
    virtual bool GateOpen() const = 0;
    virtual engine::Vec3 NextSpawnPosition() = 0;
    // The plain spawner may go without an effect (then it waits one frame); the zone kinds
    // always wait out the effect's second.
    virtual bool EffectOptional() const { return false; }
    // Looks up the level controllers, once.
    virtual void FindLevelControllers() {}

private:
    engine::Routine SpawnLoop();
    engine::Routine SpawnOne();
};

}  // namespace game
