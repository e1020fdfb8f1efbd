#pragma once
// The demon dog: a bite dog a level may place (no skill summons it). With a target it fires a
// DogShot straight ahead every rangedAttackCooldown seconds, the first at once, with a muzzle
// flash; it keeps its pose while cooling down, bites strays without a word and is removed at
// once when its 100 seconds are over.
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "game/abilities/BiteDog.h"

namespace engine {
class SceneObject;
}

namespace game {

class DogMovementDemon : public BiteDog {
public:
    DogMovementDemon() {
        lifetime = 100;
        attackCooldown = 2;
        vanishWithEffect = false;
        holdPoseWhileCooling_ = true;
        warnOnStrayBite_ = false;
    }

    float rangedAttackCooldown = 5;  // seconds between shots
    float lastRangedAttackTime = 0;  // game time
    engine::ObjectTemplate shotPrefab;
    engine::ObjectTemplate muzzleEffect;  // removed after kMuzzleEffectLifetime
    engine::Ref<engine::SceneObject> shotPoint;  // none: the dog's centre

    static constexpr float kMuzzleEffectLifetime = 0.35f;  // seconds

    void Awake() override;

protected:
    void AfterTargetSearch() override;
};

}  // namespace game
