#pragma once
// A large drifting poison cloud.
#include <string_view>

#include "game/skills/EventSkill.h"

namespace game {

class GarlicStenchSkill : public EventSkill {
public:
    GarlicStenchSkill();
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

}  // namespace game
