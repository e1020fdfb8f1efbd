#pragma once
// Bullets bounce on to the nearest enemy.
#include <string_view>

#include "game/skills/EventSkill.h"

namespace game {

class RicochetSkill : public EventSkill {
public:
    RicochetSkill();
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

}  // namespace game
