/*
 * Gives the sun shield its own event and card texts; it becomes available once either MintShield
 * or FireShield has been taken.
 */
#include "game/skills/SunShieldSkill.h"

#include "game/core/PlayerStatsSingleton.h"

namespace game {

SunShieldSkill::SunShieldSkill() : EventSkill(SkillId::SunShield, UpgradeCost::Free, &PlayerStatsSingleton::InvokeSunShieldSkillChanged) {}

std::string_view SunShieldSkill::GetDescription() const { return "SUN SHIELD MAKES A LOT OF LIGHT!"; }

std::string_view SunShieldSkill::GetIcon() const { return "SunShieldIcon"; }

}  // namespace game
