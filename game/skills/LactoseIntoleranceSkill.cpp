/*
 * Names the store event that switches the smoke cloud on and off, plus its card texts; the
 * 15-second rhythm is not kept here but left to the listener.
 */
#include "game/skills/LactoseIntoleranceSkill.h"

#include "game/core/PlayerStatsSingleton.h"

namespace game {

LactoseIntoleranceSkill::LactoseIntoleranceSkill() : EventSkill(SkillId::LactoseIntolerance, UpgradeCost::Free, &PlayerStatsSingleton::InvokeLactoseIntoleranceChanged) {}

std::string_view LactoseIntoleranceSkill::GetDescription() const { return "RELEASE A DAMAGING SMOKE CLOUD EVERY 15 SEC."; }

std::string_view LactoseIntoleranceSkill::GetIcon() const { return "LactoseIntoleranceIcon"; }

}  // namespace game
