#pragma once
// Dadadad's last phase, the hop. It comes up at hole 1 and stays up, watching, until the hero
// comes within detectionRadius; postDetectionIdle later it sinks and comes up at the other of
// holes 1 and 2, and so on. It does no harm itself: the tentacles of the arena, awake in this
// phase, do. It needs at least three holes.
//
// Its appear and disappear animations call SfxAppear and SfxDisappear.
#include "engine/core/Routine.h"
#include "game/bosses/DadadadPhaseController.h"

namespace engine::audio {
class AudioClip;
class AudioSource;
}  // namespace engine::audio

namespace game {

class DadadadPhase3Controller : public DadadadPhaseController {
public:
    float appearDuration = 0.33f;     // seconds of game time
    float disappearDuration = 0.33f;
    float detectionRadius = 3;        // world units
    float postDetectionIdle = 1.5f;   // seconds from noticing the hero to sinking
    engine::Ref<engine::audio::AudioSource> sfxSource;  // added when missing
    const engine::audio::AudioClip* appearClip = nullptr;
    float appearVolume = 1;
    PitchRange appearPitchRange{0.98f, 1.03f};
    const engine::audio::AudioClip* disappearClip = nullptr;
    float disappearVolume = 1;
    PitchRange disappearPitchRange{0.98f, 1.03f};
    bool appearPlayed = false;
    bool disappearPlayed = false;

    DadadadPhase3Controller() { lastSpawnIndex = 1; }

    // Animation events: each sound once per appearance or disappearance.
    void SfxAppear();
    void SfxDisappear();

    void Awake() override;
    bool Call(std::string_view op) override {
        return CallByName(this, op,
                          {{"SfxAppear", &DadadadPhase3Controller::SfxAppear},
                           {"SfxDisappear", &DadadadPhase3Controller::SfxDisappear}});
    }

protected:
    engine::Routine Cycle() override;
};

}  // namespace game
