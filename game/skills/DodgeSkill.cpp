/*
 * Raises maximum health, current health and dodge together. Reset takes back the maximum and the
 * dodge only if the skill was taken.
 */
#include "game/skills/DodgeSkill.h"

#include "engine/core/Log.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {

DodgeSkill::DodgeSkill() : Skill(SkillId::Dodge, UpgradeCost::Free) {}

void DodgeSkill::ApplyEffect() {
    PlayerStatsSingleton* s = StoreOrWarn();
    if (!s) return;
    MarkTaken();
    s->maxHealth += healthBonus;
    s->InvokeMaxHealthChanged();
    // Follows the raised maximum, leaving room for the extra points: 40 of 100 becomes 50 of 110.
    s->SetCurrentHealth(s->CurrentHealth() + healthBonus);
    s->IncreaseDodge(dodgeIncrement);
    engine::Log::Info("DodgeSkill applied.");
}

void DodgeSkill::Reset() {
    const bool taken = IsUpgraded();
    ClearFlags();
    PlayerStatsSingleton* s = StoreOrWarn();
    if (!s) return;
    if (taken) s->maxHealth -= healthBonus;
    s->InvokeMaxHealthChanged();
    // Runs after the subtraction, so it works with the reduced maximum.
    LowerHealthToMaximum(*s);
    if (taken) s->DecreaseDodge(dodgeIncrement);
    engine::Log::Info("DodgeSkill reset.");
}

std::string_view DodgeSkill::GetDescription() const { return "HP +10%, CHARACTER SIZE x0.75"; }

std::string_view DodgeSkill::GetIcon() const { return "DodgeIcon"; }

}  // namespace game
