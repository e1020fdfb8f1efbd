#pragma once
// A protective shield around the hero.
#include <string_view>

#include "game/skills/EventSkill.h"

namespace game {

class ShieldSkill : public EventSkill {
public:
    ShieldSkill();
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

}  // namespace game
