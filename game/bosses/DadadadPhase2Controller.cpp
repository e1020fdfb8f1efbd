/*
 * Runs the beam phase as routines side by side: Cycle paces the round, BeamVolley makes the beams
 * and a fade routine works the loop's volume. The handles volley_ and fade_ let a new start stop
 * the one before it. activeBeams and activeEffect outlive their volley, and the next one clears
 * them.
 */
#include "game/bosses/DadadadPhase2Controller.h"

#include <span>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace game {

void DadadadPhase2Controller::Awake() {
    DadadadPhaseController::Awake();
    if (!sfxSource) sfxSource = Object().AddComponent<engine::audio::AudioSource>();
}

engine::Routine DadadadPhase2Controller::Cycle() {
    if (spawnPoints.empty()) {
        engine::Log::Error("DadadadPhase2Controller: нет точек спавна!");
        co_return;
    }
    MoveTo(0);
    if (auto* loop = loopSource.Get()) {
        loop->loop = true;
        loop->playOnAwake = false;
        loop->volume = 0;
    }
    if (auto* sfx = sfxSource.Get()) sfx->playOnAwake = false;
    for (;;) {
        Trigger("Appear");
        SetShown(true);
        co_await engine::Wait(appearAnimationDuration);
        Trigger("Idle");
        co_await engine::Wait(idleBeforeAttack);
        // Cleared before the trigger, because the animation's SfxPrecast call is refused while
        // this is true.
        precastPlayed = false;
        Trigger("Precast");
        co_await engine::Wait(precastDuration);
        Trigger("Attack");
        // A volley lasts 0.25 + 3 = 3.25 s, a little longer than the attack wait, so it runs
        // beside Cycle. With the default times the next one starts 8.17 s later; the stop matters
        // when the times are shortened until rounds overlap.
        StopRoutine(volley_);
        volley_ = StartRoutine(BeamVolley(kVolleyDelay));
        co_await engine::Wait(attackDuration);
        Trigger("Idle");
        co_await engine::Wait(idleAfterAttack);
        Trigger("Disappear");
        co_await engine::Wait(disappearAnimationDuration);
        SetShown(false);
        co_await engine::Wait(disappearDuration);
        MoveTo(RandomHole());
        spawnThreeBeams = !spawnThreeBeams;
    }
}

engine::Routine DadadadPhase2Controller::BeamVolley(float delay) {
    co_await engine::Wait(delay);
    FadeBeamLoop(loopVolume, loopFadeIn);
    // A beam that is already gone gives null and is skipped. Clearing the list afterwards keeps it
    // to one volley.
    for (const engine::Ref<engine::SceneObject>& beam : activeBeams)
        if (engine::SceneObject* o = beam.Get()) engine::Destroy(o);
    activeBeams.clear();
    if (engine::SceneObject* old = activeEffect.Get()) engine::Destroy(old);
    activeEffect.Reset();
    const engine::SceneObject* mouth = beamSpawnPoint.Get();
    const engine::Vec3 at = mouth ? mouth->GetTransform().Position() : GetTransform().Position();
    const float facing = mouth ? mouth->GetTransform().Rotation() : GetTransform().Rotation();
    if (waterBeamEffectPrefab) {
        activeEffect = engine::Instantiate(waterBeamEffectPrefab, at, facing, &GetTransform());
        if (engine::SceneObject* fx = activeEffect.Get()) engine::Destroy(fx, attackDuration);
    }
    if (waterBeamPrefab) {
        static constexpr float kThree[] = {-80, 0, 80};
        static constexpr float kTwo[] = {-45, 45};
        const std::span<const float> turns = spawnThreeBeams ? std::span<const float>(kThree) : std::span<const float>(kTwo);
        // Turns are added to the mouth's direction: facing 90 with three beams gives 10, 90 and
        // 170 degrees. The beams are children of the boss and move with it.
        for (float turn : turns)
            if (engine::SceneObject* beam = engine::Instantiate(waterBeamPrefab, at, facing + turn, &GetTransform()))
                activeBeams.emplace_back(beam);
    }
    co_await engine::Wait(attackDuration);
    FadeBeamLoop(0, loopFadeOut);
}

void DadadadPhase2Controller::FadeBeamLoop(float target, float duration) {
    // Two fades would write to the same volume, so the old one ends first.
    StopRoutine(fade_);
    engine::audio::AudioSource* loop = loopSource.Get();
    if (!loop) return;
    // The clip is set only for a fade in; a fade to 0 leaves the playing one alone.
    if (target > 0) {
        loop->clip = beamLoopClip;
        loop->loop = true;
    }
    fade_ = StartRoutine(FadeLoop(loopSource, target, duration));
}

void DadadadPhase2Controller::SfxPrecast() {
    if (precastPlayed) return;
    precastPlayed = true;
    PlayOneShot(sfxSource.Get(), precastClip, precastVolume, precastPitchRange);
}

void DadadadPhase2Controller::OnDisable() {
    // The fade is stopped first, or it could raise the volume again after it is set to 0.
    StopRoutine(fade_);
    if (auto* loop = loopSource.Get()) {
        loop->volume = 0;
        loop->Stop();
    }
}

}  // namespace game
