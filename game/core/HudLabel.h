#pragma once
// A HUD text label as the game's components write it ("LVL 3"). A text widget on the same
// object shows it.
#include <string>

#include "engine/core/Component.h"

namespace game {

class HudLabel : public engine::Component {
public:
    std::string text;
};

}  // namespace game
