#pragma once
// Adds 0.2 to the damage multiplier; the gun also fires larger bullets.
#include <string_view>

#include "game/skills/Skill.h"

namespace game {

class DamageSkill : public Skill {
public:
    DamageSkill();
    void ApplyEffect() override;
    void Reset() override;
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;

    static constexpr float damageIncrement = 0.2f;
};

}  // namespace game
