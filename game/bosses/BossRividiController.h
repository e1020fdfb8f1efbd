#pragma once
// Rividi, the horned beetle: the boss pattern with invulnerability (while it is in the air in
// its second phase), negative damage counted as nothing and health kept at 0 or more (both
// the phase machine's rules), phases created where the last one stood, and a transition that
// waits phaseTransitionDelay.
//
// A hit that lands while a transition waits starts another transition to the same phase (the
// phase index changes only when the new phase object exists); the later one destroys the
// phase object the earlier made and creates it again.
//
// Once its health is 0 the boss is dead: later hits change nothing and a transition still
// waiting brings no phase back.
#include "engine/core/Math.h"
#include "game/bosses/BossController.h"

namespace game {

class BossRividiController : public BossController {
public:
    // Every Rividi phase controller implements it.
    class IBossPhase : public BossController::Phase {};

    static constexpr float kAppearEffectSeconds = 0.5f;

    BossRividiController();

    const char* BossName() const override { return "Rividi"; }

    // While set, every hit is refused (the machine's own switch).
    bool IsInvulnerable() const;
    void SetInvulnerable(bool on);

    // Runs the transition routine (also used directly by tests).
    engine::Routine HandlePhaseTransition(int newPhaseIndex, engine::ObjectTemplate transitionEffect);

protected:
    engine::Routine DelayedBossAppearance() override;
    void OnDamaged(int damage) override;
    void OnDefeated() override;
};

}  // namespace game
