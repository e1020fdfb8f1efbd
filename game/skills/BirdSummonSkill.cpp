/*
 * Passes EventSkill the store's bird-summon event, which BirdCoupleSkill raises too, so its
 * listeners hear from both skills.
 */
#include "game/skills/BirdSummonSkill.h"

#include "game/core/PlayerStatsSingleton.h"

namespace game {

BirdSummonSkill::BirdSummonSkill() : EventSkill(SkillId::BirdSummon, UpgradeCost::Free, &PlayerStatsSingleton::InvokeBirdSummonChanged) {}

std::string_view BirdSummonSkill::GetDescription() const { return "SUMMON OF A SMALL ANNOYING BIRD"; }

std::string_view BirdSummonSkill::GetIcon() const { return "BirdSummonIcon"; }

}  // namespace game
