#pragma once
// The puppy grows into a young dog.
#include <string_view>

#include "game/skills/EventSkill.h"

namespace game {

class TeenDogSkill : public EventSkill {
public:
    TeenDogSkill();
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

}  // namespace game
