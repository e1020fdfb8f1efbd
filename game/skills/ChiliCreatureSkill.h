#pragma once
// A smoke monster (closes Twister).
#include <string_view>

#include "game/skills/EventSkill.h"

namespace game {

class ChiliCreatureSkill : public EventSkill {
public:
    ChiliCreatureSkill();
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

}  // namespace game
