#pragma once
// Gives the hero a dash. Taking it spends a skill point.
#include <string_view>

#include "game/skills/Skill.h"

namespace game {

class DashSkill : public Skill {
public:
    DashSkill();
    void ApplyEffect() override;
    void Reset() override;
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;

    float dashSpeed = 20;    // world units per second
    float dashCooldown = 5;  // seconds
};

}  // namespace game
