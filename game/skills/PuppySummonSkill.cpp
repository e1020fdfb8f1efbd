/*
 * Connects the PuppySummon id to its change event; TeenDog is offered only while this skill's
 * active flag is set, not merely once it was taken.
 */
#include "game/skills/PuppySummonSkill.h"

#include "game/core/PlayerStatsSingleton.h"

namespace game {

PuppySummonSkill::PuppySummonSkill() : EventSkill(SkillId::PuppySummon, UpgradeCost::Free, &PlayerStatsSingleton::InvokePuppySummonChanged) {}

std::string_view PuppySummonSkill::GetDescription() const { return "SUMMON OF A CUTE SMALL PUPPY"; }

std::string_view PuppySummonSkill::GetIcon() const { return "PuppySummonIcon"; }

}  // namespace game
