#pragma once
// Adds 10 maximum health and 0.2 dodge; any dodge shrinks the hero.
#include <string_view>

#include "game/skills/Skill.h"

namespace game {

class DodgeSkill : public Skill {
public:
    DodgeSkill();
    void ApplyEffect() override;
    void Reset() override;
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;

    int healthBonus = 10;
    static constexpr float dodgeIncrement = 0.2f;
};

}  // namespace game
