#pragma once
// The seam every boss plugs into: a boss's health, the bands that choose its phase, and one
// timed routine per phase. A hit lowers the health (never below 0 unless clampsDamage is off); when the health leaves the
// band of the live phase, that phase's routine stops and the routine of the band it entered
// starts; at 0 the live routine stops and onDefeated fires.
//
//   auto* boss = object->AddComponent<BossPhaseMachine>();
//   boss->maxHealth = 600;
//   boss->phases = {{400, &Phase0}, {200, &Phase1}, {0, &Phase2}};  // Phase0 holds above 400...
//   boss->Begin();   // when the boss comes out
//
// The machine is the boss's Damageable, so every collider of the boss and of the phase objects
// it makes as its children counts as the boss. Bosses shrug off status effects: the status part
// of a hit is ignored. A boss controller that needs more (invulnerable jumps, phase objects,
// transition effects) listens to onDamaged and onPhaseChanged or writes it in its routines.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/core/Damageable.h"

namespace game {

class BossPhaseMachine;

struct BossPhase {
    int above = 0;  // the phase holds while the health is above this (fixed points, not a fraction)
    // The phase's behaviour, started when the phase begins and stopped when it ends.
    std::function<engine::Routine(BossPhaseMachine&)> routine;
};

class BossPhaseMachine : public engine::Component, public Damageable {
public:
    int maxHealth = 600;
    int currentHealth = 0;         // = maxHealth when it wakes
    std::vector<BossPhase> phases;  // in order of falling health; the last band reaches 0
    int currentPhaseIndex = -1;    // -1 until Begin
    bool isInvulnerable = false;   // hits are refused
    // Negative damage counts as nothing and the health stays at 0 or more. A boss that takes
    // every hit as it comes (a negative one heals it, a big one drives it below 0) clears it.
    bool clampsDamage = true;

    engine::Event<int> onDamaged;       // the damage taken
    engine::Event<int> onPhaseChanged;  // the new phase's index
    engine::Event<> onDefeated;

    // Starts the phase of the present health's band.
    void Begin();
    // The phase whose band holds this health (the last one for 0 or less).
    int BandOf(int health) const;
    bool IsBossDefeated() const { return currentHealth <= 0; }

    bool TakeHit(const Hit& hit) override;
    bool IsDead() const override { return IsBossDefeated(); }

    void Awake() override;

private:
    void SwitchTo(int phaseIndex);

    engine::RoutineHandle live_;
};

}  // namespace game
