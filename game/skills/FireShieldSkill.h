#pragma once
// The shield sets attackers on fire (closes MintShield).
#include <string_view>

#include "game/skills/EventSkill.h"

namespace game {

class FireShieldSkill : public EventSkill {
public:
    FireShieldSkill();
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

}  // namespace game
