#pragma once
// Critical hits one time in three for double damage, and 0.1 more damage multiplier.
#include <string_view>

#include "game/skills/Skill.h"

namespace game {

class CriticalDamageSkill : public Skill {
public:
    CriticalDamageSkill();
    void ApplyEffect() override;
    void Reset() override;
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;

    float damageBonus = 0.1f;
    int criticalHitChance = 3;  // one in N
    float criticalDamageMultiplier = 2;
};

}  // namespace game
