/*
 * Connects the skill to the store's chili-creature event and gives its card text and icon; closing
 * Twister is not done here.
 */
#include "game/skills/ChiliCreatureSkill.h"

#include "game/core/PlayerStatsSingleton.h"

namespace game {

ChiliCreatureSkill::ChiliCreatureSkill() : EventSkill(SkillId::ChiliCreature, UpgradeCost::Free, &PlayerStatsSingleton::InvokeChiliCreatureChanged) {}

std::string_view ChiliCreatureSkill::GetDescription() const { return "CHILI SMOKE MONSTER"; }

std::string_view ChiliCreatureSkill::GetIcon() const { return "ChiliCreatureIcon"; }

}  // namespace game
