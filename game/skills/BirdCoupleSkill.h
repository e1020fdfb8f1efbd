/*
 * Adds a constructor, card text and icon to EventSkill and holds no data.
 */
#pragma once
// A second bird.
#include <string_view>

#include "game/skills/EventSkill.h"

namespace game {

class BirdCoupleSkill : public EventSkill {
public:
    BirdCoupleSkill();
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

}  // namespace game
