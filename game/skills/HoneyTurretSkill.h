#pragma once
// A honey turret replaces the pot (closes HoneyFlow).
#include <string_view>

#include "game/skills/Skill.h"

namespace game {

class HoneyTurretSkill : public Skill {
public:
    HoneyTurretSkill();
    void ApplyEffect() override;
    void Reset() override;
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

}  // namespace game
