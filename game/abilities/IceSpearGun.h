#pragma once
// Frost's ice spear: every attack throws short-lived piercing spears from the weapon towards
// the nearest target: one along the aim; with double shot a second one backwards; with quadro
// shot four more (forwards again, backwards and both sides), five in all.
#include "engine/core/ObjectTemplate.h"
#include "game/abilities/HeroGun.h"

namespace game {

class IceSpearGun : public HeroGun {
public:
    // The gun created last, or null.
    static IceSpearGun* Instance();

    engine::ObjectTemplate spearPrefab;  // carries an IceSpearController
    float spearOffset = 4;               // world units from spawnPoint to a new spear

    void SpawnSpear(engine::SceneObject& target);
    engine::SceneObject* SpawnSpearWithDirection(engine::Vec2 direction);

    void Awake() override;
    void OnDestroy() override;

protected:
    void Attack(engine::SceneObject& target) override { SpawnSpear(target); }
};

}  // namespace game
