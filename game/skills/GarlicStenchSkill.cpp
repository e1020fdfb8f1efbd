/*
 * Supplies the event, description and icon name for the poison smoke, while EventSkill carries out
 * taking it, resetting it and announcing it.
 */
#include "game/skills/GarlicStenchSkill.h"

#include "game/core/PlayerStatsSingleton.h"

namespace game {

GarlicStenchSkill::GarlicStenchSkill() : EventSkill(SkillId::GarlicStench, UpgradeCost::Free, &PlayerStatsSingleton::InvokeGarlicStenchChanged) {}

std::string_view GarlicStenchSkill::GetDescription() const { return "BIG FLYING POISONED SMOKE"; }

std::string_view GarlicStenchSkill::GetIcon() const { return "GarlicStenchIcon"; }

}  // namespace game
