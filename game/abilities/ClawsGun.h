#pragma once
// Scratch's claws: every attack is two rakes at the nearest target, the second one mirrored
// clawsLifetime seconds after the first. Each rake is one slash straight at the target, or a
// fan with the shot skills (0 and +60 degrees with double shot; -60, 0 and +60 with quadro
// shot), the slashes of a fan 0.07 seconds apart.
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Routine.h"
#include "game/abilities/HeroGun.h"

namespace game {

class ClawsGun : public HeroGun {
public:
    // The gun created last, or null.
    static ClawsGun* Instance();

    engine::ObjectTemplate clawsPrefab;  // one slash, carrying a ClawsController
    float clawsOffset = 1.5f;            // world units from spawnPoint along the aim
    float clawsLifetime = 0.32f;         // seconds between the two rakes of an attack

    static constexpr float kFanStep = 60;       // degrees between the slashes of a fan
    static constexpr float kFanDelay = 0.07f;   // seconds between the slashes of a fan

    engine::Routine SpawnDoubleClaws(engine::Ref<engine::SceneObject> target);
    engine::Routine SpawnClawsVariants(engine::Vec3 position, engine::Vec2 baseDirection, bool flippedY);
    engine::SceneObject* SpawnSingleClaw(engine::Vec3 position, engine::Vec2 direction, bool flippedY);

    void Awake() override;
    void OnDestroy() override;

protected:
    void Attack(engine::SceneObject& target) override;
};

}  // namespace game
