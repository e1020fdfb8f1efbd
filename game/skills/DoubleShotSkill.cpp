/*
 * Lowers the store's damage factor when the skill is taken, then lets EventSkill mark it and raise
 * the change event that listeners react to.
 */
#include "game/skills/DoubleShotSkill.h"

#include "game/core/PlayerStatsSingleton.h"

namespace game {

DoubleShotSkill::DoubleShotSkill() : EventSkill(SkillId::DoubleShot, UpgradeCost::Free, &PlayerStatsSingleton::InvokeDoubleShotSkillChanged) {}

void DoubleShotSkill::ApplyEffect() {
    if (!StoreOrWarn()) return;
    // Runs before the base call, so listeners woken by the event already find the new factor.
    Store()->MultiplyDamageFactor(damageFactor);
    EventSkill::ApplyEffect();
}

std::string_view DoubleShotSkill::GetDescription() const { return "Allows shooting two bullets"; }

std::string_view DoubleShotSkill::GetIcon() const { return "DoubleShotIcon"; }

}  // namespace game
