/*
 * Spawns one swarm at each of three points, at most once per component.
 */
#include "game/bosses/BossRidorereTransition01.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

void BossRidorereTransition01::SpawnBugFlows() {
    if (hasSpawned) return;
    // The flag is set before the references are checked, so a call that finds one missing also
    // uses up the single attempt.
    hasSpawned = true;
    const engine::SceneObject* points[3] = {spawnPoint1.Get(), spawnPoint2.Get(), spawnPoint3.Get()};
    if (!bugFlowPrefab || !points[0] || !points[1] || !points[2]) {
        engine::Log::Warning("Не назначены все необходимые ссылки в BossRidorereTransition01.");
        return;
    }
    for (const engine::SceneObject* p : points) engine::Instantiate(bugFlowPrefab, p->GetTransform().Position());
}

}  // namespace game
