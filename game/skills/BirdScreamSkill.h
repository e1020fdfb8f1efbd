#pragma once
// The bird screams: bugs flee and take damage.
#include <string_view>

#include "game/skills/EventSkill.h"

namespace game {

class BirdScreamSkill : public EventSkill {
public:
    BirdScreamSkill();
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

}  // namespace game
