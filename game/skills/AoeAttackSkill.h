#pragma once
// An area attack around the hero every 5 seconds.
#include <string_view>

#include "game/skills/EventSkill.h"

namespace game {

class AoeAttackSkill : public EventSkill {
public:
    AoeAttackSkill();
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

}  // namespace game
