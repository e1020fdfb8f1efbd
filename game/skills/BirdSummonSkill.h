/*
 * Differs from BirdCoupleSkill in its id, card text and icon, not in its event.
 */
#pragma once
// Summons a bird.
#include <string_view>

#include "game/skills/EventSkill.h"

namespace game {

class BirdSummonSkill : public EventSkill {
public:
    BirdSummonSkill();
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

}  // namespace game
