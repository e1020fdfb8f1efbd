/*
 * Adds a fixed amount to the store's run speed when taken and subtracts the same amount on reset,
 * so both must use an unchanged runSpeedIncrement.
 */
#include "game/skills/RunSpeedSkill.h"

#include "engine/core/Log.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {

RunSpeedSkill::RunSpeedSkill() : Skill(SkillId::RunSpeed, UpgradeCost::Free) {}

void RunSpeedSkill::ApplyEffect() {
    PlayerStatsSingleton* s = StoreOrWarn();
    if (!s) return;
    MarkTaken();
    s->IncreaseRunSpeed(runSpeedIncrement);
    engine::Log::Info("RunSpeedSkill applied.");
}

void RunSpeedSkill::Reset() {
    // Read before ClearFlags wipes it: a skill that was never taken must not lower the speed,
    // while a taken one brings 5 back to 4.
    const bool taken = IsUpgraded();
    ClearFlags();
    PlayerStatsSingleton* s = StoreOrWarn();
    if (!s) return;
    if (taken) s->runSpeed -= runSpeedIncrement;  // no event, as the movement reads the speed each step
    engine::Log::Info("RunSpeedSkill reset.");
}

std::string_view RunSpeedSkill::GetDescription() const { return "RUNNING SPEED + 25%"; }

std::string_view RunSpeedSkill::GetIcon() const { return "RunSpeedIcon"; }

}  // namespace game
