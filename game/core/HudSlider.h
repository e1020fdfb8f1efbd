#pragma once
// The experience bar as the crystal manager drives it: a maximum and a value. A HUD widget
// on the same object shows them (the bar of the UI toolkit reads these two numbers).
#include "engine/core/Component.h"

namespace game {

class HudSlider : public engine::Component {
public:
    float maxValue = 1;
    float value = 0;
};

}  // namespace game
