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

void Skill::Reset() { isUpgraded_ = false; }

bool Skill::CanUpgrade() const {
    const PlayerStatsSingleton* store = Store();
    return !isUpgraded_ && store && store->skillPoints >= cost_;
}

void Skill::Upgrade() {
    if (upgradeCost_ == UpgradeCost::Free) {
        if (!isUpgraded_) ApplyEffect();
        return;
    }
    if (!CanUpgrade()) return;
    Store()->skillPoints -= cost_;
    isUpgraded_ = true;
    ApplyEffect();
}

void Skill::Reapply() {
    if (!isUpgraded_) ApplyEffect();
}

void Skill::MarkTaken() {
    isUpgraded_ = true;
    isActive_ = true;
}

void Skill::ClearFlags() {
    isUpgraded_ = false;
    isActive_ = false;
}

void Skill::LowerHealthToMaximum(PlayerStatsSingleton& store) {
    if (store.CurrentHealth() > store.maxHealth) {
        store.SetCurrentHealth(store.maxHealth);
    } else {
        store.InvokeHealthChanged();
    }
}

}  // namespace game
