#pragma once
// Dadadad's first phase, bite and block. It comes up at the first hole and then at a random
// other one each round: it rises, waits, and bites a hero standing within attackRange; a hero
// who keeps away finds it curled up behind its shield (its collider off, so it cannot be hit)
// until they come within attackRange, when it uncurls and bites 2.08 s later. Then it waits
// again, sinks and moves on.
//
// The bite animation calls DealDamage (the bite lands only on a hero within attackRange at
// that moment) and PlayAttackSound. A BossLure on the phase, when it has one, is on exactly
// while it blocks.
#include "engine/core/Routine.h"
#include "game/bosses/DadadadPhaseController.h"

namespace engine::audio {
class AudioClip;
class AudioSource;
}  // namespace engine::audio

namespace game {

class DadadadPhase1Controller : public DadadadPhaseController {
public:
    static constexpr float kAppearSeconds = 0.51f;
    static constexpr float kBiteSeconds = 0.85f;          // the bite after the idle
    static constexpr float kUncurlSeconds = 0.08f;        // from the end of the block to the collider
    static constexpr float kBeforeLateBiteSeconds = 2;    // idle between the uncurl and the bite
    static constexpr float kLateBiteSeconds = 0.65f;
    static constexpr float kSinkSeconds = 0.4f;

    float idleDuration = 3;       // seconds of game time
    float disappearDuration = 1;  // seconds under ground between two holes
    float attackRange = 2;        // world units
    int attackDamage = 40;
    engine::Ref<engine::audio::AudioSource> sfxSource;
    const engine::audio::AudioClip* attackClip = nullptr;
    float attackVolume = 1;
    PitchRange pitchRandom{0.97f, 1.03f};
    bool isBlocking = false;

    // Hits passed on to the boss, except while it blocks.
    void TakeDamage(int damage);

    // Animation events of the bite.
    void DealDamage();
    void PlayAttackSound();

    bool Call(std::string_view op) override {
        return CallByName(this, op,
                          {{"DealDamage", &DadadadPhase1Controller::DealDamage},
                           {"PlayAttackSound", &DadadadPhase1Controller::PlayAttackSound}});
    }

protected:
    engine::Routine Cycle() override;

private:
    void SetBlocking(bool on);
};

}  // namespace game
