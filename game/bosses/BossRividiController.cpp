/*
 * Runs the plain form of the boss cycle: a hit updates the bar and the phase, and a changed band
 * starts a routine that removes the phase, shows an effect, waits and activates the next.
 * Invulnerability is not stored here but read from and written to the phase machine, which refuses
 * hits while it is set.
 */
#include "game/bosses/BossRividiController.h"

#include "engine/core/Engine.h"
#include "game/bosses/BossPhaseMachine.h"

namespace game {

BossRividiController::BossRividiController() {
    maxHealth = 600;
    bands = {400, 200};
}

bool BossRividiController::IsInvulnerable() const {
    const BossPhaseMachine* machine = Machine();
    // Without a machine the boss reports itself as vulnerable.
    return machine && machine->isInvulnerable;
}

void BossRividiController::SetInvulnerable(bool on) {
    if (BossPhaseMachine* machine = Machine()) machine->isInvulnerable = on;
}

void BossRividiController::OnDamaged(int /*damage*/) {
    SetBarValue();
    NotifyPhaseDamaged();
    // The phase index changes only when the new phase object exists, so a hit while a
    // transition waits starts another one to the same phase.
    const int band = BandFor(currentHealth);
    if (band != currentPhaseIndex) StartRoutine(HandlePhaseTransition(band, ChangeEffectFor(band)));
}

engine::Routine BossRividiController::HandlePhaseTransition(int newPhaseIndex, engine::ObjectTemplate transitionEffect) {
    RemoveActivePhase();
    SpawnEffect(transitionEffect, currentPhasePosition, phaseTransitionDelay);
    // The effect was given this same delay as its lifetime, so it fills the gap between the two
    // phases.
    co_await engine::Wait(phaseTransitionDelay);
    ActivatePhase(newPhaseIndex);
}

void BossRividiController::OnDefeated() {
    RemoveActivePhase();
    SpawnEffect(bossDieEffect, currentPhasePosition, phaseTransitionDelay);
    RemoveBossAfter(phaseTransitionDelay);
}

engine::Routine BossRividiController::DelayedBossAppearance() {
    SpawnEffect(bossAppearEffect, currentPhasePosition, kAppearEffectSeconds);
    ShowHealthBar();
    // The phase is activated before the fade begins, so it is already there while the boss's own
    // sprite disappears.
    ActivatePhase(0);
    co_await FadeOutSpriteRenderer(kFadeOutSeconds);
}

}  // namespace game
