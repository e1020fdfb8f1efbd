#pragma once
// Raises the run speed by one world unit per second.
#include <string_view>

#include "game/skills/Skill.h"

namespace game {

class RunSpeedSkill : public Skill {
public:
    RunSpeedSkill();
    void ApplyEffect() override;
    void Reset() override;
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;

    float runSpeedIncrement = 1;  // world units per second
};

}  // namespace game
