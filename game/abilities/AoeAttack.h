#pragma once
// The hero's AoE launcher: while the AoE skill is active, an expanding ring (WaveAttack)
// every startTimeBtwShots seconds. The class keeps a 3.5 s default; the hero's template
// ships 5 s, the period the skill's card promises.
#include "game/abilities/PulseLauncher.h"

namespace game {

class AoeAttack : public PulseLauncher {
public:
    AoeAttack() { startTimeBtwShots = 3.5f; }
    // The launcher created last, or null.
    static AoeAttack* Instance();

    void PerformAoeAttack() { Pulse(); }

    void Awake() override;

protected:
    Skill* PulseSkill(const PlayerStatsSingleton& store) const override;
    engine::Event<>& PulseSkillChanged(PlayerStatsSingleton& store) const override;
};

}  // namespace game
