#pragma once
// A clone that draws enemies and gives its life for the hero.
#include <string_view>

#include "game/skills/EventSkill.h"

namespace game {

class ShadowCloneSkill : public EventSkill {
public:
    ShadowCloneSkill();
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

}  // namespace game
