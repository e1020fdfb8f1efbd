/*
 * Adds a fixed amount to the shared damage multiplier and raises a flag in the store; bullet size
 * is not changed here.
 */
#include "game/skills/DamageSkill.h"

#include "engine/core/Log.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {

DamageSkill::DamageSkill() : Skill(SkillId::Damage, UpgradeCost::Free) {}

void DamageSkill::ApplyEffect() {
    PlayerStatsSingleton* s = StoreOrWarn();
    if (!s) return;
    MarkTaken();
    // Added, not multiplied: 1.0 becomes 1.2, and 1.5 becomes 1.7.
    s->IncreaseDamageMultiplier(damageIncrement);
    s->isDamageSkillActive = true;
    engine::Log::Info("DamageSkill applied.");
}

void DamageSkill::Reset() {
    // Kept from before ClearFlags, so that the subtraction below happens only for a skill that had
    // been taken.
    const bool taken = IsUpgraded();
    ClearFlags();
    PlayerStatsSingleton* s = StoreOrWarn();
    if (!s) return;
    if (!taken) return;
    s->isDamageSkillActive = false;
    s->IncreaseDamageMultiplier(-damageIncrement);
    engine::Log::Info("DamageSkill reset: damageMultiplier reverted.");
    engine::Log::Info("DamageSkill reset.");
}

std::string_view DamageSkill::GetDescription() const { return "DAMAGE +20%, BULLET SIZE +20%"; }

std::string_view DamageSkill::GetIcon() const { return "DamageIcon"; }

}  // namespace game
