#pragma once
// The adult dog ("an old friend"): bites, and while the dog skill is active and the gemini
// skill is not, fires a DogShot straight ahead (right or left, as it faces) every
// rangedAttackCooldown seconds, the first firstRangedAttackDelay seconds after it appears.
// "DogRangeAttack" shows the wind-up 0.7 s before each shot. Beside the spirit dog (gemini)
// it never shoots.
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "game/abilities/BiteDog.h"

namespace engine {
class SceneObject;
}

namespace game {

class DogMovement : public BiteDog {
public:
    DogMovement() {
        lifetime = 50;
        attackCooldown = 1;
    }

    float rangedAttackCooldown = 10;   // seconds between shots
    float firstRangedAttackDelay = 7;  // seconds after creation
    float lastRangedAttackTime = 0;    // game time
    engine::ObjectTemplate shotPrefab;
    engine::Ref<engine::SceneObject> shotPoint;  // none: the dog's centre

    static constexpr float kWindUpSeconds = 0.7f;

    void Awake() override;
    void PerformRangedAttack();

protected:
    void AfterTargetSearch() override;
};

}  // namespace game
