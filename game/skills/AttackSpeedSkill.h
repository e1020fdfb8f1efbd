#pragma once
// Raises the attack and bullet speed multipliers by 0.6 each.
#include <string_view>

#include "game/skills/Skill.h"

namespace game {

class AttackSpeedSkill : public Skill {
public:
    AttackSpeedSkill();
    void ApplyEffect() override;
    void Reset() override;
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;

    static constexpr float speedIncrement = 0.3f;
};

}  // namespace game
