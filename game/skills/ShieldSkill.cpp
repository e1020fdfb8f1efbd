/*
 * Ties the free base shield to its event; MintShield and FireShield both need it taken before they
 * can be offered.
 */
#include "game/skills/ShieldSkill.h"

#include "game/core/PlayerStatsSingleton.h"

namespace game {

ShieldSkill::ShieldSkill() : EventSkill(SkillId::Shield, UpgradeCost::Free, &PlayerStatsSingleton::InvokeShieldSkillChanged) {}

std::string_view ShieldSkill::GetDescription() const { return "ACTIVATE A PROTECTIVE SHIELD"; }

std::string_view ShieldSkill::GetIcon() const { return "ShieldIcon"; }

}  // namespace game
