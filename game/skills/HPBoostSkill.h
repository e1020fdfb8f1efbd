#pragma once
// Raises maximum health by 20, heals by 20 and adds 2 health per second of regeneration.
#include <string_view>

#include "game/skills/Skill.h"

namespace game {

class HPBoostSkill : public Skill {
public:
    HPBoostSkill();
    void ApplyEffect() override;
    void Reset() override;
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;

    int healthBonus = 20;
    float healthRegenAmount = 2;  // health per second
};

}  // namespace game
