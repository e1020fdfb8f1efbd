#pragma once
// While moving, the hero speeds up to 1.5 units per second above the run speed over 3 seconds.
#include <string_view>

#include "game/skills/Skill.h"

namespace game {

class AccelerateSkill : public Skill {
public:
    AccelerateSkill();
    void ApplyEffect() override;
    void Reset() override;
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;

    float maxSpeedIncrement = 1.5f;  // world units per second
    float accelerateTime = 3;       // seconds to reach it
};

}  // namespace game
