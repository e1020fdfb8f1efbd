/*
 * Shares InvokeShadowCloneChanged with the plain clone instead of having its own event, so
 * whatever follows that clone hears of this upgrade too.
 */
#include "game/skills/ShadowCloneXSkill.h"

#include "game/core/PlayerStatsSingleton.h"

namespace game {

ShadowCloneXSkill::ShadowCloneXSkill() : EventSkill(SkillId::ShadowCloneX, UpgradeCost::Free, &PlayerStatsSingleton::InvokeShadowCloneChanged) {}

std::string_view ShadowCloneXSkill::GetDescription() const { return "YOUGURT CLONE THAT ATTACKS ENEMIES"; }

std::string_view ShadowCloneXSkill::GetIcon() const { return "ShadowCloneXIcon"; }

}  // namespace game
