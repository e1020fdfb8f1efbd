#pragma once
// The garlic cloud: circles its release point and makes every fifth enemy that dies inside
// it burst.
#include <cmath>

#include "engine/core/SceneObject.h"
#include "game/abilities/SmokeCloud.h"

namespace game {

class GarlicStench : public SmokeCloud {
public:
    float moveRadius = 0.5f;  // world units around the release point
    float moveSpeed = 1;      // radians per second
    engine::Vec3 centerPosition{};
    float angle = 0;          // radians

    GarlicStench() {
        damageRadius = 1.5f;
        abilityDuration = 20;
        damagePerSecond = 2;
        stenchBangEvery = 5;
    }

    void Start() override {
        centerPosition = GetTransform().Position();
        SmokeCloud::Start();
    }

protected:
    void Move(float dt) override {
        angle += moveSpeed * dt;
        GetTransform().SetPosition({centerPosition.x + moveRadius * std::cos(angle),
                                    centerPosition.y + moveRadius * std::sin(angle), GetTransform().Position().z});
    }
};

}  // namespace game
