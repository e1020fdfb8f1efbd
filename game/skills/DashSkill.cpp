/*
 * Fills in the store's dash settings when taken and zeroes them on reset. In both directions the
 * change is announced last, so listeners read finished values.
 */
#include "game/skills/DashSkill.h"

#include "engine/core/Log.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {

DashSkill::DashSkill() : Skill(SkillId::Dash, UpgradeCost::SkillPoints) {}

void DashSkill::ApplyEffect() {
    PlayerStatsSingleton* s = StoreOrWarn();
    if (!s) return;
    MarkTaken();
    s->SetDashParameters(dashSpeed, dashCooldown);
    s->canDash = true;
    // Gives a first level without lowering a higher one: 0 becomes 1, 3 stays 3.
    if (s->dashLevel <= 0) s->dashLevel = 1;
    s->NotifyDashChanged();
    engine::Log::Info("DashSkill applied.");
}

void DashSkill::Reset() {
    // Both flags are read before being cleared; either one is enough to remove the dash.
    const bool taken = IsUpgraded();
    const bool active = IsActive();
    ClearFlags();
    PlayerStatsSingleton* s = StoreOrWarn();
    if (!s) return;
    if (taken || active) {
        s->canDash = false;
        s->SetDashParameters(0, 0);
        s->dashLevel = 0;
        s->NotifyDashChanged();
    }
    engine::Log::Info("DashSkill reset.");
}

std::string_view DashSkill::GetDescription() const { return "SHORT FAST MOVEMENT"; }

std::string_view DashSkill::GetIcon() const { return "DashIcon"; }

}  // namespace game
