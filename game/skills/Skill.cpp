/*
 * Keeps a skill's state in the stats store and decides when its effect may run. Upgrade and
 * Reapply both end in the virtual ApplyEffect, and both skip a skill already marked as taken, so
 * an effect is not stacked by repeated calls. Only the points-paying path touches the balance.
 */
#include "game/skills/Skill.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {

PlayerStatsSingleton* Skill::Store() const { return store_ ? store_ : PlayerStatsSingleton::Instance(); }

PlayerStatsSingleton* Skill::StoreOrWarn() const {
    PlayerStatsSingleton* store = Store();
    if (!store) engine::Log::Warning(std::string(ClassName()) + ": no PlayerStatsSingleton, skill left unchanged.");
    return store;
}

bool Skill::IsUpgraded() const {
    const PlayerStatsSingleton* store = Store();
    return store && store->Flags(id_).upgraded;
}

void Skill::SetIsUpgraded(bool upgraded) {
    if (PlayerStatsSingleton* store = Store()) store->Flags(id_).upgraded = upgraded;
}

bool Skill::IsActive() const {
    const PlayerStatsSingleton* store = Store();
    return store && store->Flags(id_).active;
}

void Skill::SetIsActive(bool active) {
    if (PlayerStatsSingleton* store = Store()) store->Flags(id_).active = active;
}

void Skill::Reset() { SetIsUpgraded(false); }

bool Skill::CanUpgrade() const {
    const PlayerStatsSingleton* store = Store();
    return !IsUpgraded() && store && store->skillPoints >= cost_;
}

void Skill::Upgrade() {
    if (upgradeCost_ == UpgradeCost::Free) {
        if (!IsUpgraded()) ApplyEffect();
        return;
    }
    if (!CanUpgrade()) return;
    // Store() cannot be null here, since CanUpgrade has just failed without one. With a cost of 1,
    // a balance of 3 drops to 2, and a balance of 0 never gets this far.
    Store()->skillPoints -= cost_;
    SetIsUpgraded(true);
    ApplyEffect();
}

void Skill::Reapply() {
    if (!IsUpgraded()) ApplyEffect();
}

void Skill::MarkTaken() {
    SetIsUpgraded(true);
    SetIsActive(true);
}

void Skill::ClearFlags() {
    SetIsUpgraded(false);
    SetIsActive(false);
}

void Skill::LowerHealthToMaximum(PlayerStatsSingleton& store) {
    if (store.CurrentHealth() > store.maxHealth) {
        store.SetCurrentHealth(store.maxHealth);
    } else {
        // Health of 80 under a maximum lowered to 100 stays as it is, but the maximum itself
        // moved, so listeners still need the event.
        store.InvokeHealthChanged();
    }
}

}  // namespace game
