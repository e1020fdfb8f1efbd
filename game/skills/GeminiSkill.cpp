/*
 * Connects the spirit twin to its store event; EventSkill raises that event on apply, reset and
 * notify alike.
 */
#include "game/skills/GeminiSkill.h"

#include "game/core/PlayerStatsSingleton.h"

namespace game {

GeminiSkill::GeminiSkill() : EventSkill(SkillId::Gemini, UpgradeCost::Free, &PlayerStatsSingleton::InvokeGeminiChanged) {}

std::string_view GeminiSkill::GetDescription() const { return "DOG + SPIRIT"; }

std::string_view GeminiSkill::GetIcon() const { return "GeminiIcon"; }

}  // namespace game
