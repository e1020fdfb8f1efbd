#pragma once
// The chili smoke monster: walks to and fro along the world x axis between minX and maxX,
// turning to face its way, and makes every third enemy that dies inside it burst.
#include "game/abilities/SmokeCloud.h"

namespace game {

class ChiliCreature : public SmokeCloud {
public:
    float moveSpeed = 2;  // world units per second
    float minX = -6, maxX = 6;  // world x of the turning points
    bool movingRight = true;

    ChiliCreature() {
        damageRadius = 1.5f;
        abilityDuration = 25;
        damagePerSecond = 3;
        stenchBangEvery = 3;
    }

    void Flip();

protected:
    void Move(float dt) override;
};

}  // namespace game
