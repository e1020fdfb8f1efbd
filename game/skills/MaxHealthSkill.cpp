/*
 * Raises maximum and current health by the same bonus, and on reset lowers the maximum again and
 * brings current health down to it.
 */
#include "game/skills/MaxHealthSkill.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {

MaxHealthSkill::MaxHealthSkill() : Skill(SkillId::MaxHealth, UpgradeCost::Free) {}

void MaxHealthSkill::ApplyEffect() {
    PlayerStatsSingleton* s = StoreOrWarn();
    if (!s) return;
    MarkTaken();
    s->maxHealth += healthBonus;
    s->InvokeMaxHealthChanged();
    s->SetCurrentHealth(s->CurrentHealth() + healthBonus);
    engine::Log::Info("MaxHealthSkill applied.");
}

void MaxHealthSkill::Reset() {
    // Saved before the flags are cleared, since only a taken skill gives its bonus back. With a
    // bonus of 20, a maximum of 140 returns to 120, while 110 would give 90 and is held at 100.
    const bool taken = IsUpgraded();
    ClearFlags();
    PlayerStatsSingleton* s = StoreOrWarn();
    if (!s) return;
    // Never below the base 100, even if the maximum was lowered by other means.
    if (taken) s->maxHealth = std::max(100, s->maxHealth - healthBonus);
    s->InvokeMaxHealthChanged();
    LowerHealthToMaximum(*s);
    engine::Log::Info("MaxHealthSkill reset.");
}

std::string_view MaxHealthSkill::GetDescription() const { return "+20 HP to max health."; }

std::string_view MaxHealthSkill::GetIcon() const { return "MaxHpIcon"; }

}  // namespace game
