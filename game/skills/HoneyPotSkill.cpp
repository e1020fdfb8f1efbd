/*
 * Summons the pot through the inherited store event but takes it back differently, by removing its
 * manager from the scene.
 */
#include "game/skills/HoneyPotSkill.h"

#include "engine/core/Log.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/abilities/HoneyPotManager.h"

namespace game {

HoneyPotSkill::HoneyPotSkill() : EventSkill(SkillId::HoneyPot, UpgradeCost::Free, &PlayerStatsSingleton::InvokeHoneyPotSummonChanged) {}

void HoneyPotSkill::Reset() {
    // No store is looked up here, so the reset works even when none exists.
    ClearFlags();
    HoneyPotManager::RemoveFromScene();  // no event: nothing else runs the pot
    engine::Log::Info("HoneyPotSkill reset.");
}

std::string_view HoneyPotSkill::GetDescription() const { return "SUMMON A HONEY POT THAT SHOOTS AOE HONEY BULLETS"; }

std::string_view HoneyPotSkill::GetIcon() const { return "HoneyPotIcon"; }

}  // namespace game
