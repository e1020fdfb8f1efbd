#pragma once
// Ridorere, the spider queen of the hive: the boss pattern with logged arming and waking, one
// phase transition at a time, and a transition that brings the next phase in before its pause
// is over (after phaseTransitionDelay × phaseAppearEarlyFactor); band changes wait out the
// rest of the pause. Damage keeps counting while a transition runs; only the choice of the
// next phase waits for it. It dies once, and after the fatal hit nothing hurts it.
#include "game/bosses/BossController.h"

namespace game {

class BossRidorereController : public BossController {
public:
    // Every Ridorere phase controller implements it.
    class IBossPhase : public BossController::Phase {};

    static constexpr float kAppearEffectSeconds = 1;
    static constexpr float kAppearWaitSeconds = 1;

    float deathDelay = 2;                // seconds the death effect lives before the boss goes
    float phaseAppearEarlyFactor = 0.8f; // share of the transition pause before the phase comes in
    bool isTransitioning = false;
    bool isDead = false;                 // from the fatal hit on (Die runs once)

    BossRidorereController();

    const char* BossName() const override { return "Ridorere"; }

    // The transition routine (also used directly by tests).
    engine::Routine HandlePhaseTransition(int newPhaseIndex, engine::ObjectTemplate effect);
    // Seconds from the old phase vanishing to the new one appearing.
    float EarlyWait() const;

protected:
    engine::Routine DelayedBossAppearance() override;
    void OnDamaged(int damage) override;
    void OnDefeated() override;
    void OnArming() override;
    void OnArmed() override;
};

}  // namespace game
