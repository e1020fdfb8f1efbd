#pragma once
// Keeps a damage text over the enemy it belongs to.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class DamageTextController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> enemyTransform;
    engine::Vec3 offset{0, 1.5f, 0};  // world units above the enemy

    void Update() override;
};

}  // namespace game
