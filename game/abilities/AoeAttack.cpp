/*
 * Binds the pulse launcher to the AoE skill by naming the skill to read and the event that reports
 * its change.
 */
#include "game/skills/AbilitySkill.h"
#include "game/abilities/AoeAttack.h"

#include "engine/core/Ref.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {
namespace {
engine::Ref<AoeAttack> gInstance;
}

AoeAttack* AoeAttack::Instance() { return gInstance.Get(); }

// A launcher that wakes later takes the place of an earlier one.
void AoeAttack::Awake() { gInstance = this; }

Skill* AoeAttack::PulseSkill(const PlayerStatsSingleton& store) const { return store.aoeAttackSkill(); }

engine::Event<>& AoeAttack::PulseSkillChanged(PlayerStatsSingleton& store) const { return store.OnAoeAttackChanged; }

}  // namespace game
