#pragma once
// The shield freezes attackers (closes FireShield). Taking it spends a skill point.
#include <string_view>

#include "game/skills/EventSkill.h"

namespace game {

class MintShieldSkill : public EventSkill {
public:
    MintShieldSkill();
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

}  // namespace game
