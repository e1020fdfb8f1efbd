/*
 * Hands the work of starting and stopping the honey chain to the store, keeping only the taken
 * flag here.
 */
#include "game/skills/HoneyFlowSkill.h"

#include "engine/core/Log.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {

HoneyFlowSkill::HoneyFlowSkill() : Skill(SkillId::HoneyFlow, UpgradeCost::Free) {}

void HoneyFlowSkill::ApplyEffect() {
    PlayerStatsSingleton* s = StoreOrWarn();
    if (!s) return;
    // Marked before the store acts, so code it triggers already sees the skill as taken.
    MarkTaken();
    s->ApplyHoneyFlowSkill();
    engine::Log::Info("HoneyFlowSkill applied.");
}

void HoneyFlowSkill::Reset() {
    ClearFlags();
    PlayerStatsSingleton* s = StoreOrWarn();
    if (!s) return;
    s->RemoveHoneyFlowSkill();
    engine::Log::Info("HoneyFlowSkill reset.");
}

std::string_view HoneyFlowSkill::GetDescription() const { return "ANTI-BUG HONEY CHAIN"; }

std::string_view HoneyFlowSkill::GetIcon() const { return "HoneyFlowIcon"; }

// Raises the same event HoneyPotSkill uses, without applying the skill again.
void HoneyFlowSkill::NotifyChanged() {
    if (PlayerStatsSingleton* s = Store()) s->InvokeHoneyPotSummonChanged();
}

}  // namespace game
