#pragma once
// Raises maximum health by 20 and heals by the same amount.
#include <string_view>

#include "game/skills/Skill.h"

namespace game {

class MaxHealthSkill : public Skill {
public:
    MaxHealthSkill();
    void ApplyEffect() override;
    void Reset() override;
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;

    int healthBonus = 20;
};

}  // namespace game
