/*
 * Lowers the store's damage factor, then lets EventSkill announce the skill.
 */
#include "game/skills/QuadroShotSkill.h"

#include "game/core/PlayerStatsSingleton.h"

namespace game {

QuadroShotSkill::QuadroShotSkill() : EventSkill(SkillId::QuadroShot, UpgradeCost::Free, &PlayerStatsSingleton::InvokeQuadroShotSkillChanged) {}

void QuadroShotSkill::ApplyEffect() {
    if (!StoreOrWarn()) return;
    // Changed before the base call, so listeners to the event already find the new factor: 1
    // becomes 0.7.
    Store()->MultiplyDamageFactor(damageFactor);
    EventSkill::ApplyEffect();
}

std::string_view QuadroShotSkill::GetDescription() const { return "Allows shooting four bullets"; }

std::string_view QuadroShotSkill::GetIcon() const { return "QuadroShotIcon"; }

}  // namespace game
