#pragma once
// Runs the honey pot (and the honey turret, which is the same pot firing bursts) in a level.
// A cycle: a spawn effect next to the hero, 0.35 s later the pot, lifetime seconds of it, a
// disappear effect, cooldown seconds of rest, then the next cycle while a skill still holds.
// It listens to the store's honey pot event; one arriving during a cycle is refused (logged).
// Its pots leave with it: taking the skill back removes the manager and what it made.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace game {

class HoneyPotManager : public engine::Component {
public:
    engine::ObjectTemplate honeyPotPrefab;
    engine::Ref<engine::SceneObject> playerTransform;  // the hero; none: the first "Player"
    engine::ObjectTemplate spawnEffectPrefab, disappearEffectPrefab;  // optional
    float spawnRadius = 0.1f;  // world units from the hero
    float lifetime = 30;       // seconds a pot stays
    float cooldown = 15;       // seconds between a pot's removal and the next
    bool canSummon = true;

    static constexpr float kSpawnEffectSeconds = 0.35f;
    static constexpr float kDisappearEffectSeconds = 0.48f;

    void TrySpawnHoneyPot();
    // Removes the first manager in the scene (the skill taken back), with its pots.
    static void RemoveFromScene();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine PotCycle();
    engine::Connection summonChanged_;
    int potsMade_ = 0;
    std::vector<engine::Ref<engine::SceneObject>> made_;  // pots and effects still standing
};

}  // namespace game
