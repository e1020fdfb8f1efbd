#pragma once
// A damaging smoke cloud every 15 seconds.
#include <string_view>

#include "game/skills/EventSkill.h"

namespace game {

class LactoseIntoleranceSkill : public EventSkill {
public:
    LactoseIntoleranceSkill();
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

}  // namespace game
