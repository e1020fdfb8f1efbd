/*
 * Uses the same store event as ShadowCloneXSkill, so a listener has to read the skills' flags to
 * tell which of the two changed.
 */
#include "game/skills/ShadowCloneSkill.h"

#include "game/core/PlayerStatsSingleton.h"

namespace game {

ShadowCloneSkill::ShadowCloneSkill() : EventSkill(SkillId::ShadowClone, UpgradeCost::Free, &PlayerStatsSingleton::InvokeShadowCloneChanged) {}

std::string_view ShadowCloneSkill::GetDescription() const { return "YOUGURT CLONE THAT GIVES YOU HIS LIFE"; }

std::string_view ShadowCloneSkill::GetIcon() const { return "ShadowCloneIcon"; }

}  // namespace game
