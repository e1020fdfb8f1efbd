#pragma once
// The clone attacks enemies too.
#include <string_view>

#include "game/skills/EventSkill.h"

namespace game {

class ShadowCloneXSkill : public EventSkill {
public:
    ShadowCloneXSkill();
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

}  // namespace game
