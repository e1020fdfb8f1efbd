#pragma once
// A poison tornado (closes ChiliCreature).
#include <string_view>

#include "game/skills/EventSkill.h"

namespace game {

class TwisterSkill : public EventSkill {
public:
    TwisterSkill();
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

}  // namespace game
