/*
 * Binds the MintShield id to its store event and selects payment in skill points, so
 * Skill::Upgrade checks the balance before applying it.
 */
#include "game/skills/MintShieldSkill.h"

#include "game/core/PlayerStatsSingleton.h"

namespace game {

MintShieldSkill::MintShieldSkill() : EventSkill(SkillId::MintShield, UpgradeCost::SkillPoints, &PlayerStatsSingleton::InvokeMintShieldSkillChanged) {}

std::string_view MintShieldSkill::GetDescription() const { return "ACTIVATE A MINT SHIELD THAT FREEZES ATTACKING ENEMIES"; }

std::string_view MintShieldSkill::GetIcon() const { return "MintShieldIcon"; }

}  // namespace game
