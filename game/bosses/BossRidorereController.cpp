/*
 * Runs a boss whose hits always update the bar while it lives, but start a phase change only when
 * none is running. The isTransitioning flag links the routines: it blocks further changes and
 * keeps the appearance routine from adding phase 0 on top of a transition. Defeat sets isDead,
 * which makes later damage callbacks return at once.
 */
#include "game/bosses/BossRidorereController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace game {

BossRidorereController::BossRidorereController() {
    maxHealth = 1800;
    bands = {1200, 600};
}

void BossRidorereController::OnArming() {
    // The text is fixed, whatever the delay.
    engine::Log::Info("Trigger will be activated in 30 seconds...");
}

void BossRidorereController::OnArmed() { engine::Log::Info("Trigger is now active!"); }

engine::Routine BossRidorereController::DelayedBossAppearance() {
    engine::Log::Info("Boss activation triggered!");
    SpawnEffect(bossAppearEffect, currentPhasePosition, kAppearEffectSeconds);
    ShowHealthBar();
    co_await engine::Wait(kAppearWaitSeconds);
    // A transition begun meanwhile brings its own phase in.
    if (!isTransitioning) ActivatePhase(0);
    co_await FadeOutSpriteRenderer(kFadeOutSeconds);
}

void BossRidorereController::OnDamaged(int /*damage*/) {
    if (isDead) return;
    SetBarValue();
    NotifyPhaseDamaged();
    // The fatal hit goes straight to death, with no transition before it.
    if (isTransitioning || currentHealth <= 0) return;
    const int band = BandFor(currentHealth);
    if (band != currentPhaseIndex) StartRoutine(HandlePhaseTransition(band, ChangeEffectFor(band)));
}

float BossRidorereController::EarlyWait() const {
    // Clamping keeps the early wait within the pause: with a delay of 2 s, a factor of 0.8 gives
    // 1.6 s and a factor of 1.5 gives 2 s.
    return phaseTransitionDelay * std::clamp(phaseAppearEarlyFactor, 0.0f, 1.0f);
}

engine::Routine BossRidorereController::HandlePhaseTransition(int newPhaseIndex, engine::ObjectTemplate effect) {
    isTransitioning = true;
    engine::Log::Info("Boss transitioning to phase " + std::to_string(newPhaseIndex + 1) + "...");
    RemoveActivePhase();
    // The index moves before the phase object exists, so it already names the target during the
    // wait.
    currentPhaseIndex = newPhaseIndex;
    SpawnEffect(effect, currentPhasePosition, phaseTransitionDelay);
    const float early = EarlyWait();
    co_await engine::Wait(early);
    ActivatePhase(newPhaseIndex);
    if (const float rest = phaseTransitionDelay - early; rest > 0) co_await engine::Wait(rest);
    // Health is not compared again here; a band crossed during the pause is picked up by the next
    // hit.
    isTransitioning = false;
}

void BossRidorereController::OnDefeated() {
    isDead = true;
    engine::Log::Info("Boss has been defeated!");
    RemoveActivePhase();
    SpawnEffect(bossDieEffect, currentPhasePosition, deathDelay);
    RemoveBossAfter(deathDelay);
}

}  // namespace game
