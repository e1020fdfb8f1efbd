/*
 * Hops between two holes, staying up at each until the hero comes near. Cycle clears appearPlayed
 * and disappearPlayed just before the matching trigger, so the animation events play each sound
 * once per hop.
 */
#include "game/bosses/DadadadPhase3Controller.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace game {

void DadadadPhase3Controller::Awake() {
    DadadadPhaseController::Awake();
    if (!sfxSource) sfxSource = Object().AddComponent<engine::audio::AudioSource>();
}

engine::Routine DadadadPhase3Controller::Cycle() {
    // Holes 1 and 2 are the ones used, and index 2 exists only with three points; hole 0 is passed
    // over.
    if (spawnPoints.size() < 3) {
        engine::Log::Error("DadadadPhase3Controller: нужно минимум 3 точки спавна!");
        co_return;
    }
    MoveTo(1);
    if (auto* sfx = sfxSource.Get()) sfx->playOnAwake = false;
    for (;;) {
        appearPlayed = false;
        Trigger("Appear");
        SetShown(true);
        co_await engine::Wait(appearDuration);
        Trigger("Idle");
        co_await engine::Until([this] { return HeroWithin(detectionRadius); });
        co_await engine::Wait(postDetectionIdle);
        disappearPlayed = false;
        Trigger("Disappear");
        co_await engine::Wait(disappearDuration);
        SetShown(false);
        // MoveTo records the hole it is given, so this alternates: 1 leads to 2, and 2 back to 1.
        MoveTo(lastSpawnIndex == 1 ? 2 : 1);
    }
}

void DadadadPhase3Controller::SfxAppear() {
    if (appearPlayed) return;
    appearPlayed = true;
    PlayOneShot(sfxSource.Get(), appearClip, appearVolume, appearPitchRange);
}

void DadadadPhase3Controller::SfxDisappear() {
    if (disappearPlayed) return;
    disappearPlayed = true;
    PlayOneShot(sfxSource.Get(), disappearClip, disappearVolume, disappearPitchRange);
}

}  // namespace game
