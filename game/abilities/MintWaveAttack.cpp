/*
 * Gives PulseLauncher the mint wave skill and its change event, leaving the timing and firing to
 * the base class. It also keeps a reference to the launcher that woke last.
 */
#include "game/skills/AbilitySkill.h"
#include "game/abilities/MintWaveAttack.h"

#include "engine/core/Ref.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {
namespace {
engine::Ref<MintWaveAttack> gInstance;
}

MintWaveAttack* MintWaveAttack::Instance() { return gInstance.Get(); }

void MintWaveAttack::Awake() { gInstance = this; }

Skill* MintWaveAttack::PulseSkill(const PlayerStatsSingleton& store) const { return store.mintWaveSkill(); }

engine::Event<>& MintWaveAttack::PulseSkillChanged(PlayerStatsSingleton& store) const { return store.OnMintWaveAttackChanged; }

}  // namespace game
