#pragma once
// The first smoke cloud: stays where it was released.
#include "game/abilities/SmokeCloud.h"

namespace game {

class LactoseIntolerance : public SmokeCloud {
public:
    LactoseIntolerance() {
        damageRadius = 1;
        abilityDuration = 15;
        damagePerSecond = 1;
    }
};

}  // namespace game
