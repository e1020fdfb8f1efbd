#pragma once
// A freezing wave every 3 seconds.
#include <string_view>

#include "game/skills/EventSkill.h"

namespace game {

class MintWaveSkill : public EventSkill {
public:
    MintWaveSkill();
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

}  // namespace game
