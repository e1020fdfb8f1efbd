#pragma once
// Summons a honey pot. HoneyFlow or HoneyTurret make it inactive again.
#include <string_view>

#include "game/skills/EventSkill.h"

namespace game {

class HoneyPotSkill : public EventSkill {
public:
    HoneyPotSkill();
    void Reset() override;
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

}  // namespace game
