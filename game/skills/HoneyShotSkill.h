#pragma once
// Honey shots fly off in random directions while it is active.
#include <string_view>

#include "game/skills/Skill.h"

namespace game {

class HoneyShotSkill : public Skill {
public:
    HoneyShotSkill();
    void ApplyEffect() override;
    void Reset() override;
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

}  // namespace game
