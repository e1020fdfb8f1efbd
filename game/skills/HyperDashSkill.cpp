/*
 * Binds the damaging dash to its store event and, by passing SkillPoints instead of Free, makes it
 * a skill that has to be paid for.
 */
#include "game/skills/HyperDashSkill.h"

#include "game/core/PlayerStatsSingleton.h"

namespace game {

HyperDashSkill::HyperDashSkill() : EventSkill(SkillId::HyperDash, UpgradeCost::SkillPoints, &PlayerStatsSingleton::InvokeHyperDashChanged) {}

std::string_view HyperDashSkill::GetDescription() const { return "DASH THROUGH ENEMIES TO DEAL DAMAGE ON CONTACT."; }

std::string_view HyperDashSkill::GetIcon() const { return "HyperDashIcon"; }

}  // namespace game
