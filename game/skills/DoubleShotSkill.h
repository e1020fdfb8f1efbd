#pragma once
// Two bullets per shot, each with 0.8 of the damage. Taking it back keeps the factor.
#include <string_view>

#include "game/skills/EventSkill.h"

namespace game {

class DoubleShotSkill : public EventSkill {
public:
    DoubleShotSkill();
    void ApplyEffect() override;
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;

    static constexpr float damageFactor = 0.8f;
};

}  // namespace game
