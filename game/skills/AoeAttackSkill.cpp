/*
 * Ties the skill's id to the store's area-attack event and supplies the card text and icon;
 * applying it is left to EventSkill.
 */
#include "game/skills/AoeAttackSkill.h"

#include "game/core/PlayerStatsSingleton.h"

namespace game {

AoeAttackSkill::AoeAttackSkill() : EventSkill(SkillId::AoeAttack, UpgradeCost::Free, &PlayerStatsSingleton::InvokeAoeAttackChanged) {}

std::string_view AoeAttackSkill::GetDescription() const { return "AOE ATTACK EVERY 5 SEC"; }

std::string_view AoeAttackSkill::GetIcon() const { return "AoeAttackIcon"; }

}  // namespace game
