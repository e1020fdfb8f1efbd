#pragma once
// The bird drops mines.
#include <string_view>

#include "game/skills/EventSkill.h"

namespace game {

class BirdMineSkill : public EventSkill {
public:
    BirdMineSkill();
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

}  // namespace game
