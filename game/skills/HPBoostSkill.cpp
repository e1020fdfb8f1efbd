/*
 * Changes maximum health, current health and regeneration directly in the store, raising an event
 * after each stat so that listeners read the new value.
 */
#include "game/skills/HPBoostSkill.h"

#include "engine/core/Log.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {

HPBoostSkill::HPBoostSkill() : Skill(SkillId::HPBoost, UpgradeCost::Free) {}

void HPBoostSkill::ApplyEffect() {
    PlayerStatsSingleton* s = StoreOrWarn();
    if (!s) return;
    MarkTaken();
    // The maximum grows first: at 100 of 100 it becomes 120, and the 120 health set next fits
    // under it.
    s->maxHealth += healthBonus;
    s->InvokeMaxHealthChanged();
    s->SetCurrentHealth(s->CurrentHealth() + healthBonus);
    s->healthRegenPerSecond += healthRegenAmount;
    s->InvokeHealthRegenChanged();
    engine::Log::Info("HPBoostSkill applied.");
}

void HPBoostSkill::Reset() {
    // Read before ClearFlags wipes it; otherwise the bonuses would never be subtracted.
    const bool taken = IsUpgraded();
    ClearFlags();
    PlayerStatsSingleton* s = StoreOrWarn();
    if (!s) return;
    if (taken) {
        s->maxHealth -= healthBonus;
        s->healthRegenPerSecond -= healthRegenAmount;
    }
    s->InvokeMaxHealthChanged();
    LowerHealthToMaximum(*s);
    s->InvokeHealthRegenChanged();
    engine::Log::Info("HPBoostSkill reset.");
}

std::string_view HPBoostSkill::GetDescription() const { return "HP +20, +2 HP/SEC"; }

std::string_view HPBoostSkill::GetIcon() const { return "HPBoostIcon"; }

}  // namespace game
