/*
 * Switches critical hits on in the store and adds a damage bonus. The two critical values are
 * overwritten, while the damage bonus is summed with whatever other skills gave, so Reset sets the
 * former to fixed values and subtracts the latter.
 */
#include "game/skills/CriticalDamageSkill.h"

#include "engine/core/Log.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {

CriticalDamageSkill::CriticalDamageSkill() : Skill(SkillId::CriticalDamage, UpgradeCost::Free) {}

void CriticalDamageSkill::ApplyEffect() {
    PlayerStatsSingleton* s = StoreOrWarn();
    if (!s) return;
    MarkTaken();
    s->criticalHitChance = criticalHitChance;
    s->IncreaseDamageMultiplier(damageBonus);
    s->criticalDamageMultiplier = criticalDamageMultiplier;
    s->SetCriticalDamageSkillActive(true);
    engine::Log::Info("CriticalDamageSkill applied.");
}

void CriticalDamageSkill::Reset() {
    // Saved before ClearFlags; otherwise the bonus could be taken off without having been added.
    const bool taken = IsUpgraded();
    ClearFlags();
    PlayerStatsSingleton* s = StoreOrWarn();
    if (!s) return;
    if (!taken) return;
    // A chance of 0 means no hit is critical any more.
    s->criticalDamageMultiplier = 1;
    s->criticalHitChance = 0;
    // Must match the amount added, so damageBonus may not change while the skill is held.
    s->IncreaseDamageMultiplier(-damageBonus);
    s->SetCriticalDamageSkillActive(false);
    engine::Log::Info("CriticalDamageSkill reset.");
}

std::string_view CriticalDamageSkill::GetDescription() const { return "CRIT CHANCE 33%, CRIT DAMAGE x2, DAMAGE +10%"; }

std::string_view CriticalDamageSkill::GetIcon() const { return "CriticalDamageIcon"; }

}  // namespace game
