#pragma once
// Runs the honey flow in a level: a pot near the hero, 2 s later a second one near where the
// hero is then (each after a 0.35 s spawn effect), joined by a honey line; the pair stands
// lifetime seconds from the second pot, then cooldown seconds of rest and the next pair while
// the skill holds. Taking the skill back removes the manager, and its pots and line go with it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace game {

class HoneyFlowManager : public engine::Component {
public:
    engine::ObjectTemplate honeyPotPrefab;
    engine::ObjectTemplate honeyLinePrefab;  // a HoneyLineController, else a plain line
    engine::Ref<engine::SceneObject> playerTransform;  // the hero; none: the first "Player"
    engine::ObjectTemplate spawnEffectPrefab, disappearEffectPrefab;  // optional
    float spawnRadius = 2;  // world units from the hero
    float lifetime = 30;    // seconds, counted from the second pot
    float cooldown = 15;    // seconds of rest
    bool canSummon = true;
    engine::Ref<engine::SceneObject> firstHoneyPot, secondHoneyPot, honeyLine;

    static constexpr float kSpawnEffectSeconds = 0.35f;
    static constexpr float kSecondPotDelay = 2;
    static constexpr float kDisappearEffectSeconds = 0.48f;

    void TrySpawnHoneyFlow();
    // Removes the first manager in the scene (the skill taken back), with its pots and line.
    static void RemoveFromScene();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine FlowCycle();
    // A pot near the hero after its spawn effect; null when there is no hero or template.
    engine::Routine SpawnPot(engine::Ref<engine::SceneObject>& into);
    void RemovePair(bool withEffects);
    engine::Connection summonChanged_;
    engine::Ref<engine::SceneObject> spawnEffect_;
};

}  // namespace game
