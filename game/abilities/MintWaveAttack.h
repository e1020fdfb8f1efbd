#pragma once
// The hero's mint-wave launcher: while the mint wave skill is active, a MintWave towards the
// nearest enemy every startTimeBtwShots seconds (3 s, the card's promise).
#include "game/abilities/PulseLauncher.h"

namespace game {

class MintWaveAttack : public PulseLauncher {
public:
    MintWaveAttack() { startTimeBtwShots = 3; }
    // The launcher created last, or null.
    static MintWaveAttack* Instance();

    void PerformMintWaveAttack() { Pulse(); }

    void Awake() override;

protected:
    Skill* PulseSkill(const PlayerStatsSingleton& store) const override;
    engine::Event<>& PulseSkillChanged(PlayerStatsSingleton& store) const override;
};

}  // namespace game
