/*
 * Taking the skill hands the store a speed gain and a ramp time, and resetting switches the ramp
 * off there. Without a store, taking changes nothing and leaves the skill unmarked, whereas a
 * reset still clears the skill's own flags.
 */
#include "game/skills/AccelerateSkill.h"

#include "engine/core/Log.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {

AccelerateSkill::AccelerateSkill() : Skill(SkillId::Accelerate, UpgradeCost::Free) {}

void AccelerateSkill::ApplyEffect() {
    PlayerStatsSingleton* s = StoreOrWarn();
    if (!s) return;
    MarkTaken();
    s->EnableAccelerate(maxSpeedIncrement, accelerateTime);
    engine::Log::Info("AccelerateSkill applied.");
}

void AccelerateSkill::Reset() {
    ClearFlags();
    PlayerStatsSingleton* s = StoreOrWarn();
    if (!s) return;
    s->DisableAccelerate();
    engine::Log::Info("AccelerateSkill reset.");
}

std::string_view AccelerateSkill::GetDescription() const { return "LIGHTNING-SHOOTING ACCELERATION"; }

std::string_view AccelerateSkill::GetIcon() const { return "AccelerateIcon"; }

}  // namespace game
