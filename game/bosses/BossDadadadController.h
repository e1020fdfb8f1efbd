#pragma once
// Dadadad, the pale grub-eel of the lagoon: it lives in fixed holes of its arena, pops up at
// one, bites or shields itself, sinks and comes up elsewhere. The boss pattern with these
// differences: hits are taken as they come (a negative one heals, a big one drives the health
// below 0), the first phase comes up at once when the hero wakes it (no effect, no fade), each
// phase comes up at its own hole, a transition lasts a fixed 2 s, and the tentacles of the
// arena lash out only in the last phase.
//
// Its health starts at 1200; above 800 it fights in phase 0, above 400 in phase 1, below in
// phase 2. Its phase index starts at -1, so a hit taken before the first phase exists brings
// that phase in.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/bosses/BossController.h"

namespace engine::audio {
class AudioClip;
class AudioSource;
}  // namespace engine::audio

namespace game {

class BossDadadadController : public BossController {
public:
    // Every Dadadad phase controller implements it.
    class IBossPhase : public BossController::Phase {};

    static constexpr float kTransitionSeconds = 2;    // game time between two phases
    static constexpr float kEffectSeconds = 1;        // lifetime of the change and death effects
    static constexpr float kRemovalSeconds = 1;       // from death to the removal of the boss

    // The arena's holes. Phases 0 and 1 come up first at 0 and then at any of them; phase 2
    // hops between 1 and 2.
    std::vector<engine::Ref<engine::SceneObject>> spawnPoints;
    // Scene objects with a TentacleController each: inactive until phase 2.
    std::vector<engine::Ref<engine::SceneObject>> tentacles;
    float tentacleActivationDelay = 0.5f;  // seconds of game time between one tentacle and the next
    engine::Ref<engine::audio::AudioSource> audioSource;  // its own when not set
    const engine::audio::AudioClip* firstPhaseSpawnSound = nullptr;
    bool firstPhaseSpawned = false;

    BossDadadadController();

    const char* BossName() const override { return "Dadadad"; }

    // Wakes the tentacles one by one in array order, tentacleActivationDelay apart (starting
    // the sequence over); StopTentacles puts every one to sleep.
    void StartTentacles();
    void StopTentacles();
    void PlayFirstPhaseSpawnSound();

    // The transition: the live phase sinks (the tentacles with it), the effect shows where it
    // stood, and after the fixed wait the new phase comes up at its hole.
    engine::Routine HandlePhaseTransition(int newPhaseIndex, engine::ObjectTemplate transitionEffect);

    void Awake() override;
    void Start() override;

protected:
    bool HandlesOwnSprite() const override { return false; }
    engine::Routine DelayedBossAppearance() override;
    engine::Vec3 PhaseSpawnPosition(int index) const override;
    void OnPhaseCreated(int index, engine::SceneObject& phase) override;
    void OnDamaged(int damage) override;
    void OnDefeated() override;

private:
    engine::Routine TentacleSequence();
    void SetTentaclesActive(bool on);

    engine::RoutineHandle tentacleSequence_;
};

}  // namespace game
