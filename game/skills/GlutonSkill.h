#pragma once
// One more collection radius level; crystals also heal while it is active.
#include <string_view>

#include "game/skills/Skill.h"

namespace game {

class GlutonSkill : public Skill {
public:
    GlutonSkill();
    void ApplyEffect() override;
    void Reset() override;
    void NotifyChanged() override;
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;

    int collectRadiusIncrement = 1;
};

}  // namespace game
