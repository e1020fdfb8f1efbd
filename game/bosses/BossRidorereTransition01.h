#pragma once
// Sits on the effect of Ridorere's change to its second phase: the effect's animation calls
// SpawnBugFlows, which lets three insect swarms loose at the effect's three spawn points, once.
#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace game {

class BossRidorereTransition01 : public engine::Component {
public:
    engine::ObjectTemplate bugFlowPrefab;
    engine::Ref<engine::SceneObject> spawnPoint1, spawnPoint2, spawnPoint3;
    bool hasSpawned = false;

    // Animation event.
    void SpawnBugFlows();

    bool Call(std::string_view op) override {
        return CallByName(this, op, {{"SpawnBugFlows", &BossRidorereTransition01::SpawnBugFlows}});
    }
};

}  // namespace game
