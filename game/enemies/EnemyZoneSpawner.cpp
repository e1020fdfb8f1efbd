/*
 * Picks spawn points within zones and opens the gate by the story level's timer; the picker is a
 * free function, so another spawner can use it with its own error text.
 */
#include "game/enemies/EnemyZoneSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/LevelControl.h"

namespace game {

engine::Vec3 RandomPointInZones(const std::vector<engine::Ref<engine::Collider2D>>& zones, const char* errorWhenEmpty) {
    if (zones.empty()) {
        engine::Log::Error(errorWhenEmpty);
        return {};
    }
    // Relies on the integer Range leaving out its upper bound: three zones give 0, 1 or 2.
    const int index = engine::Random::Range(0, static_cast<int>(zones.size()));
    const engine::Collider2D* zone = zones[static_cast<size_t>(index)].Get();
    // An empty reference in the list gives the origin, without the error.
    if (!zone) return {};
    const engine::Bounds2D box = zone->Bounds();
    const float x = engine::Random::Range(box.min.x, box.max.x);
    const float y = engine::Random::Range(box.min.y, box.max.y);
    return {x, y, 0};
}

engine::Vec3 EnemyZoneSpawner::GetRandomSpawnPosition() const {
    return RandomPointInZones(spawnZones, "No spawn zones defined! Please add spawn zones to the spawner.");
}

void EnemyZoneSpawner::FindLevelControllers() { levelManager = LevelControl::FindStoryLevel(); }

bool EnemyZoneSpawner::GateOpen() const {
    const LevelControl* control = LevelControl::Of(levelManager);
    // Without a story level the gate stays shut, unlike the plain spawner's.
    return control && !control->LevelCompleted() && control->Timer() > stopSpawnBeforeEnd;
}

}  // namespace game
