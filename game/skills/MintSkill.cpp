/*
 * Binds the Mint id to the store's mint attack event; being free, it is taken without touching the
 * skill points.
 */
#include "game/skills/MintSkill.h"

#include "game/core/PlayerStatsSingleton.h"

namespace game {

MintSkill::MintSkill() : EventSkill(SkillId::Mint, UpgradeCost::Free, &PlayerStatsSingleton::InvokeMintAttackChanged) {}

std::string_view MintSkill::GetDescription() const { return "Chance to apply MintFreeze effect on bullet hit"; }

std::string_view MintSkill::GetIcon() const { return "MintIcon"; }

}  // namespace game
