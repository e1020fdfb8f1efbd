/*
 * Raises the store's attack and bullet speed multipliers when taken and lowers them on reset. Both
 * methods give up if there is no store, but Reset has cleared the skill's flags by then.
 */
#include "game/skills/AttackSpeedSkill.h"

#include "engine/core/Log.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {

AttackSpeedSkill::AttackSpeedSkill() : Skill(SkillId::AttackSpeed, UpgradeCost::Free) {}

void AttackSpeedSkill::ApplyEffect() {
    PlayerStatsSingleton* s = StoreOrWarn();
    if (!s) return;
    MarkTaken();
    // 0.3 here and another 0.3 through the store's once-only bonus: 0.6 in all.
    s->attackSpeedMultiplier += speedIncrement;
    s->bulletSpeedMultiplier += speedIncrement;
    // Cleared before the next call, because the bonus there is given once per flag.
    s->ResetAttackSpeedFlag();
    s->ApplyAttackSpeedSkill();
    engine::Log::Info("AttackSpeedSkill applied.");
}

void AttackSpeedSkill::Reset() {
    // Read before ClearFlags, so a skill that was never taken subtracts nothing.
    const bool taken = IsUpgraded();
    ClearFlags();
    PlayerStatsSingleton* s = StoreOrWarn();
    if (!s) return;
    if (!taken) return;
    // Only 0.3 of the 0.6 comes off again.
    s->attackSpeedMultiplier -= speedIncrement;
    s->bulletSpeedMultiplier -= speedIncrement;
    s->ResetAttackSpeedFlag();
    engine::Log::Info("AttackSpeedSkill reset.");
}

std::string_view AttackSpeedSkill::GetDescription() const { return "INCREASE BULLET AND ATTACK SPEED"; }

std::string_view AttackSpeedSkill::GetIcon() const { return "AttackSpeedIcon"; }

}  // namespace game
