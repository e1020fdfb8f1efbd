/*
 * Ties the fire shield to its own store event and supplies its card texts; the inherited
 * EventSkill methods do the switching on and off.
 */
#include "game/skills/FireShieldSkill.h"

#include "game/core/PlayerStatsSingleton.h"

namespace game {

FireShieldSkill::FireShieldSkill() : EventSkill(SkillId::FireShield, UpgradeCost::Free, &PlayerStatsSingleton::InvokeFireShieldSkillChanged) {}

std::string_view FireShieldSkill::GetDescription() const { return "FIRE SHIELD THAT MAKES ENEMIES BURN!"; }

std::string_view FireShieldSkill::GetIcon() const { return "FireShieldIcon"; }

}  // namespace game
