/*
 * Binds TeenDog to its event; the icon is called TeenDogSummonIcon, so its name cannot be built
 * from the id.
 */
#include "game/skills/TeenDogSkill.h"

#include "game/core/PlayerStatsSingleton.h"

namespace game {

TeenDogSkill::TeenDogSkill() : EventSkill(SkillId::TeenDog, UpgradeCost::Free, &PlayerStatsSingleton::InvokeTeenDogChanged) {}

std::string_view TeenDogSkill::GetDescription() const { return "SUMMON YOUNG DOG"; }

std::string_view TeenDogSkill::GetIcon() const { return "TeenDogSummonIcon"; }

}  // namespace game
