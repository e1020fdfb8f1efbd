/*
 * Binds the dog summon to its change event in the store; taking, resetting and notifying all run
 * through the inherited EventSkill methods.
 */
#include "game/skills/DogSummonSkill.h"

#include "game/core/PlayerStatsSingleton.h"

namespace game {

DogSummonSkill::DogSummonSkill() : EventSkill(SkillId::DogSummon, UpgradeCost::Free, &PlayerStatsSingleton::InvokeDogSummonChanged) {}

std::string_view DogSummonSkill::GetDescription() const { return "SUMMON AN OLD FRIEND"; }

std::string_view DogSummonSkill::GetIcon() const { return "DogSummonIcon"; }

}  // namespace game
