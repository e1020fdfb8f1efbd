/*
 * Names the event and card texts for the ricochet; finding the nearest enemy is left to the
 * components that follow the skill.
 */
#include "game/skills/RicochetSkill.h"

#include "game/core/PlayerStatsSingleton.h"

namespace game {

RicochetSkill::RicochetSkill() : EventSkill(SkillId::Ricochet, UpgradeCost::Free, &PlayerStatsSingleton::InvokeRicochetSkillChanged) {}

std::string_view RicochetSkill::GetDescription() const { return "BULLET RICOCHET TO NEAREST ENEMY"; }

std::string_view RicochetSkill::GetIcon() const { return "RicochetIcon"; }

}  // namespace game
