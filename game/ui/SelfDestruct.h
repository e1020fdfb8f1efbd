#pragma once
// Removes its object after destructTime seconds of game time (effects, popups).
#include "engine/core/Component.h"

namespace game {

class SelfDestruct : public engine::Component {
public:
    float destructTime = 1;  // seconds of game time
    float timer = 0;         // seconds left

    void Start() override { timer = destructTime; }
    void Update() override;
};

}  // namespace game
