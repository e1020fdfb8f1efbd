#pragma once
// Four bullets per shot, each with 0.7 of the damage. Taking it back keeps the factor.
#include <string_view>

#include "game/skills/EventSkill.h"

namespace game {

class QuadroShotSkill : public EventSkill {
public:
    QuadroShotSkill();
    void ApplyEffect() override;
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;

    static constexpr float damageFactor = 0.7f;
};

}  // namespace game
