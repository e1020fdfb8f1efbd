/*
 * Counts in whole levels, not in world units: the increment is added on taking and negated on
 * reset.
 */
#pragma once
// One more crystal-collection radius level.
#include <string_view>

#include "game/skills/Skill.h"

namespace game {

class CollectRadiusSkill : public Skill {
public:
    CollectRadiusSkill();
    void ApplyEffect() override;
    void Reset() override;
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;

    int collectRadiusIncrement = 1;
};

}  // namespace game
