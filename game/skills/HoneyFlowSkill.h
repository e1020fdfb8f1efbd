#pragma once
// A honey chain between pots; the honey pot itself stops (closes HoneyTurret).
#include <string_view>

#include "game/skills/Skill.h"

namespace game {

class HoneyFlowSkill : public Skill {
public:
    HoneyFlowSkill();
    void ApplyEffect() override;
    void Reset() override;
    void NotifyChanged() override;
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

}  // namespace game
