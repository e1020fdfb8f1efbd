#include "game/bosses/BossRividiController.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace game {

BossRividiController::BossRividiController() {
    maxHealth = 600;
    bands = {400, 200};
}

void BossRividiController::TakeDamage(int damage) {
    if (isInvulnerable_ || dead_) return;
    currentHealth = std::max(0, currentHealth - std::max(0, damage));
    SetBarValue();
    NotifyPhaseDamaged();
    const int band = bands.PhaseFor(currentHealth);
    if (band != currentPhaseIndex) StartRoutine(HandlePhaseTransition(band, ChangeEffectFor(band)));
    if (currentHealth <= 0) Die();
}

engine::Routine BossRividiController::HandlePhaseTransition(int newPhaseIndex, engine::ObjectTemplate transitionEffect) {
    RemoveActivePhase();
    SpawnEffect(transitionEffect, currentPhasePosition, phaseTransitionDelay);
    co_await engine::Wait(phaseTransitionDelay);
    if (dead_) co_return;
    ActivatePhase(newPhaseIndex);
}

void BossRividiController::Die() {
    if (dead_) return;
    dead_ = true;
    RemoveActivePhase();
    SpawnEffect(bossDieEffect, currentPhasePosition, phaseTransitionDelay);
    RemoveBossAfter(phaseTransitionDelay);
}

engine::Routine BossRividiController::DelayedBossAppearance() {
    SpawnEffect(bossAppearEffect, currentPhasePosition, kAppearEffectSeconds);
    ShowHealthBar();
    ActivatePhase(0);
    co_await FadeOutSpriteRenderer(kFadeOutSeconds);
}

}  // namespace game
