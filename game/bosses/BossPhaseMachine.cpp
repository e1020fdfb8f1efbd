/*
 * Turns hits into health changes and health into a phase. TakeHit updates the health, reports the
 * damage, then either ends the fight or switches phase when the band differs. SwitchTo stops the
 * old routine before starting the next, so one phase routine is tracked at a time.
 */
#include "game/bosses/BossPhaseMachine.h"

#include <algorithm>

namespace game {

void BossPhaseMachine::Awake() { currentHealth = maxHealth; }

int BossPhaseMachine::BandOf(int health) const {
    // The comparison is strict: with bounds 400, 200 and 0, health 401 gives phase 0 and 400 gives
    // phase 1.
    for (std::size_t i = 0; i < phases.size(); ++i)
        if (health > phases[i].above) return static_cast<int>(i);
    return phases.empty() ? -1 : static_cast<int>(phases.size()) - 1;
}

void BossPhaseMachine::Begin() {
    if (currentPhaseIndex < 0 && !IsBossDefeated()) SwitchTo(BandOf(currentHealth));
}

void BossPhaseMachine::SwitchTo(int phaseIndex) {
    if (live_.IsRunning()) StopRoutine(live_);
    live_ = {};
    currentPhaseIndex = phaseIndex;
    if (phaseIndex < 0) return;
    if (const auto& routine = phases[static_cast<std::size_t>(phaseIndex)].routine) live_ = StartRoutine(routine(*this));
    onPhaseChanged.Invoke(phaseIndex);
}

bool BossPhaseMachine::TakeHit(const Hit& hit) {
    if (isInvulnerable || IsBossDefeated()) return false;
    const int damage = clampsDamage ? std::max(0, hit.amount) : hit.amount;
    currentHealth = clampsDamage ? std::max(0, currentHealth - damage) : currentHealth - damage;
    // Listeners already see the lowered health here, and the fatal hit is reported before
    // onDefeated.
    onDamaged.Invoke(damage);
    if (IsBossDefeated()) {
        if (live_.IsRunning()) StopRoutine(live_);
        onDefeated.Invoke();
        return true;
    }
    // Before Begin the boss is dormant: hits count, phases wait.
    if (currentPhaseIndex >= 0) {
        const int band = BandOf(currentHealth);
        if (band != currentPhaseIndex) SwitchTo(band);
    }
    return true;
}

}  // namespace game
