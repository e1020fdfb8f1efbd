#pragma once
// The skills that only switch an ability on (a shield, a summon, a bullet effect, an area
// attack): one class, driven by the ability catalogue's row for its id. Each is still a type
// of its own under its own name (ShieldSkill is AbilitySkill<SkillId::Shield>), with its class
// name (the save file stores it), its card text and its icon. Taking one raises the store's
// change event its row names, and the component listening to it switches itself on.
#include <string_view>

#include "game/skills/EventSkill.h"
#include "game/skills/SkillId.h"

namespace game {

template <SkillId kId>
class AbilitySkill final : public EventSkill {
public:
    AbilitySkill();
    std::string_view GetDescription() const override;
    std::string_view GetIcon() const override;
};

// Made once, in AbilitySkill.cpp, for every ability row of the skill table.
#define SWARMBOUND_ABILITY_EXTERN_Own(Id)
#define SWARMBOUND_ABILITY_EXTERN_Ability(Id) extern template class AbilitySkill<SkillId::Id>;
#define SWARMBOUND_ABILITY_EXTERN(Id, accessor, Kind) SWARMBOUND_ABILITY_EXTERN_##Kind(Id)
SWARMBOUND_SKILL_TABLE(SWARMBOUND_ABILITY_EXTERN)
#undef SWARMBOUND_ABILITY_EXTERN
#undef SWARMBOUND_ABILITY_EXTERN_Own
#undef SWARMBOUND_ABILITY_EXTERN_Ability

}  // namespace game
