#pragma once
// Keeps a damage text over the enemy it belongs to; once that enemy is gone the text goes too
// (a number hanging over empty ground reads as a hit on nothing).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class DamageTextController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> enemyTransform;
    engine::Vec3 offset{0, 1.5f, 0};  // world units above the enemy

    void Update() override;

private:
    bool following_ = false;
};

}  // namespace game
