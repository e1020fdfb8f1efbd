#pragma once
// The dash damages the enemies it passes through. Taking it spends a skill point.
#include <string_view>

#include "game/skills/EventSkill.h"

namespace game {

class HyperDashSkill : public EventSkill {
public:
    HyperDashSkill();
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

}  // namespace game
