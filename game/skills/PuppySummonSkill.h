/*
 * Declares a skill that adds only its texts and constructor, leaving the effect to EventSkill.
 */
#pragma once
// Summons a puppy.
#include <string_view>

#include "game/skills/EventSkill.h"

namespace game {

class PuppySummonSkill : public EventSkill {
public:
    PuppySummonSkill();
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

}  // namespace game
