#pragma once
// Dadadad's second phase, the water beams. It comes up at the first hole and then at a random
// other one each round: it rises, waits, winds up (the precast, with its sound) and sprays a
// fan of water beams from its mouth for attackDuration, with a rushing loop under them; then
// it waits, sinks and moves on. The fans alternate three beams (-80, 0 and +80 degrees from
// the mouth's direction) and two (-45 and +45), starting with three.
//
// The precast animation calls SfxPrecast.
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Routine.h"
#include "game/bosses/DadadadPhaseController.h"

namespace engine::audio {
class AudioClip;
class AudioSource;
}  // namespace engine::audio

namespace game {

class DadadadPhase2Controller : public DadadadPhaseController {
public:
    static constexpr float kVolleyDelay = 0.25f;  // seconds from the attack animation to the beams

    float appearAnimationDuration = 0.45f;   // seconds of game time
    float disappearAnimationDuration = 0.22f;
    float idleBeforeAttack = 2;
    float precastDuration = 0.5f;
    float attackDuration = 3;
    float idleAfterAttack = 1;
    float disappearDuration = 1;
    engine::ObjectTemplate waterBeamPrefab, waterBeamEffectPrefab;
    engine::Ref<engine::SceneObject> beamSpawnPoint;  // the mouth: beams leave along its -y
    engine::Ref<engine::audio::AudioSource> loopSource;
    const engine::audio::AudioClip* beamLoopClip = nullptr;
    float loopVolume = 0.85f;
    float loopFadeIn = 0.12f;   // real seconds
    float loopFadeOut = 0.15f;  // real seconds
    engine::Ref<engine::audio::AudioSource> sfxSource;  // added when missing
    const engine::audio::AudioClip* precastClip = nullptr;
    float precastVolume = 1;
    PitchRange precastPitchRange{0.98f, 1.03f};
    bool precastPlayed = false;
    std::vector<engine::Ref<engine::SceneObject>> activeBeams;
    engine::Ref<engine::SceneObject> activeEffect;
    bool spawnThreeBeams = true;

    // Animation event of the precast: its sound, once per precast.
    void SfxPrecast();

    void Awake() override;
    void OnDisable() override;
    bool Call(std::string_view op) override {
        return CallByName(this, op, {{"SfxPrecast", &DadadadPhase2Controller::SfxPrecast}});
    }

protected:
    engine::Routine Cycle() override;

private:
    engine::Routine BeamVolley(float delay);
    void FadeBeamLoop(float target, float duration);

    engine::RoutineHandle volley_, fade_;
};

}  // namespace game
