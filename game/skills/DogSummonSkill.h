#pragma once
// The young dog grows into a grown dog (closes Gemini).
#include <string_view>

#include "game/skills/EventSkill.h"

namespace game {

class DogSummonSkill : public EventSkill {
public:
    DogSummonSkill();
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

}  // namespace game
