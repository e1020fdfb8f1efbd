/*
 * Ties Twister to its change event; it needs GarlicStench and is refused once ChiliCreature has
 * been taken.
 */
#include "game/skills/TwisterSkill.h"

#include "game/core/PlayerStatsSingleton.h"

namespace game {

TwisterSkill::TwisterSkill() : EventSkill(SkillId::Twister, UpgradeCost::Free, &PlayerStatsSingleton::InvokeTwisterChanged) {}

std::string_view TwisterSkill::GetDescription() const { return "POISON TORNADO!"; }

std::string_view TwisterSkill::GetIcon() const { return "TwisterIcon"; }

}  // namespace game
