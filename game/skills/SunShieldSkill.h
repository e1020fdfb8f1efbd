#pragma once
// The shield turns into a sun.
#include <string_view>

#include "game/skills/EventSkill.h"

namespace game {

class SunShieldSkill : public EventSkill {
public:
    SunShieldSkill();
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

}  // namespace game
