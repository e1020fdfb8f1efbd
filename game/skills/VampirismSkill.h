#pragma once
// The weapons heal the hero by 1 on every hit while this skill is active.
#include <string_view>

#include "game/skills/Skill.h"

namespace game {

class VampirismSkill : public Skill {
public:
    VampirismSkill();
    void ApplyEffect() override;
    void Reset() override;
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

}  // namespace game
