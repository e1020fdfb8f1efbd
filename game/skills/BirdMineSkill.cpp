/*
 * Binds the skill's id to the store's bird-mine event, with its card text and icon; it has no
 * effect code here.
 */
#include "game/skills/BirdMineSkill.h"

#include "game/core/PlayerStatsSingleton.h"

namespace game {

BirdMineSkill::BirdMineSkill() : EventSkill(SkillId::BirdMine, UpgradeCost::Free, &PlayerStatsSingleton::InvokeBirdMineChanged) {}

std::string_view BirdMineSkill::GetDescription() const { return "BIRD DROPS THE MINES!"; }

std::string_view BirdMineSkill::GetIcon() const { return "BirdMineIcon"; }

}  // namespace game
