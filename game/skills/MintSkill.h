#pragma once
// Bullet hits may freeze enemies.
#include <string_view>

#include "game/skills/EventSkill.h"

namespace game {

class MintSkill : public EventSkill {
public:
    MintSkill();
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

}  // namespace game
