#pragma once
// The young dog gains a spirit twin (closes DogSummon).
#include <string_view>

#include "game/skills/EventSkill.h"

namespace game {

class GeminiSkill : public EventSkill {
public:
    GeminiSkill();
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

}  // namespace game
