/*
 * Raises the same store event as BirdSummonSkill, so a listener must look beyond the event to tell
 * one bird from two.
 */
#include "game/skills/BirdCoupleSkill.h"

#include "game/core/PlayerStatsSingleton.h"

namespace game {

BirdCoupleSkill::BirdCoupleSkill() : EventSkill(SkillId::BirdCouple, UpgradeCost::Free, &PlayerStatsSingleton::InvokeBirdSummonChanged) {}

std::string_view BirdCoupleSkill::GetDescription() const { return "Summons an additional bird to fly alongside the first."; }

std::string_view BirdCoupleSkill::GetIcon() const { return "BirdCoupleIcon"; }

}  // namespace game
