/*
 * Reacts to each reported hit by comparing the health band with the phase index and, when they
 * differ, starting a routine that removes the old phase, shows an effect, waits and activates the
 * new phase. Creating a phase object hands it this boss and decides whether the tentacle routine
 * runs. That routine is tracked by one handle, which the start and stop calls share. Effects
 * appear at currentPhasePosition, which Start seeds from the first hole.
 */
#include "game/bosses/BossDadadadController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/bosses/BossPhaseMachine.h"
#include "game/bosses/DadadadPhaseController.h"

namespace game {

BossDadadadController::BossDadadadController() {
    maxHealth = 1200;
    bands = {800, 400};
    currentPhaseIndex = -1;
}

void BossDadadadController::Awake() {
    BossController::Awake();
    // With clamping off, the machine subtracts the raw amount: a hit of -50 at 780 leaves 830,
    // which is back above the 800 boundary.
    if (BossPhaseMachine* machine = Machine()) machine->clampsDamage = false;
    if (!audioSource) audioSource = GetComponent<engine::audio::AudioSource>();
}

void BossDadadadController::Start() {
    BossController::Start();
    if (!spawnPoints.empty())
        if (const engine::SceneObject* hole = spawnPoints.front().Get()) currentPhasePosition = hole->GetTransform().Position();
}

// Falls back to the boss's own position when the index has no hole or the hole's object is gone.
// The sign test comes first because a negative index cast to size_t would become huge.
engine::Vec3 BossDadadadController::PhaseSpawnPosition(int index) const {
    if (index >= 0 && index < static_cast<int>(spawnPoints.size()))
        if (const engine::SceneObject* hole = spawnPoints[static_cast<size_t>(index)].Get())
            return hole->GetTransform().Position();
    return GetTransform().Position();
}

engine::Routine BossDadadadController::DelayedBossAppearance() {
    ShowHealthBar();
    ActivatePhase(0);
    // Nothing here waits, but without a co_ keyword the function would not be a coroutine and
    // would have no Routine to return.
    co_return;
}

void BossDadadadController::OnPhaseCreated(int index, engine::SceneObject& phase) {
    // Healing can bring phase 0 back, so the flag, not the index alone, limits the sound to the
    // first time.
    if (index == 0 && !firstPhaseSpawned) {
        firstPhaseSpawned = true;
        PlayFirstPhaseSpawnSound();
    }
    if (auto* p = phase.GetComponent<DadadadPhaseController>()) p->AssignBossReference(*this);
    if (index == 2) StartTentacles();
    else StopTentacles();
}

void BossDadadadController::OnDamaged(int /*damage*/) {
    SetBarValue();
    NotifyPhaseDamaged();
    // As with every boss, a hit while a transition waits starts another one to the same phase.
    const int band = BandFor(currentHealth);
    if (band != currentPhaseIndex) StartRoutine(HandlePhaseTransition(band, ChangeEffectFor(band)));
}

engine::Routine BossDadadadController::HandlePhaseTransition(int newPhaseIndex, engine::ObjectTemplate transitionEffect) {
    // The tentacles belong to the last phase: they stop as soon as it sinks, not 2 s later when
    // the next phase comes up (the last phase starts them again itself).
    StopTentacles();
    RemoveActivePhase();
    SpawnEffect(transitionEffect, currentPhasePosition, kEffectSeconds);
    // The target index was fixed when the routine started, so health changes during this wait do
    // not alter which phase it activates.
    co_await engine::Wait(kTransitionSeconds);
    ActivatePhase(newPhaseIndex);
}

void BossDadadadController::OnDefeated() {
    StopTentacles();
    RemoveActivePhase();
    SpawnEffect(bossDieEffect, currentPhasePosition, kEffectSeconds);
    RemoveBossAfter(kRemovalSeconds);
}

void BossDadadadController::PlayFirstPhaseSpawnSound() {
    engine::audio::AudioSource* source = audioSource.Get();
    if (source && firstPhaseSpawnSound) {
        source->PlayOneShot(firstPhaseSpawnSound);
        engine::Log::Info("🔊 First phase spawn sound played");
    } else {
        engine::Log::Warning("Dadadad: the audio source or the first phase spawn sound is not assigned.");
    }
}

void BossDadadadController::SetTentaclesActive(bool on) {
    for (const engine::Ref<engine::SceneObject>& t : tentacles)
        if (engine::SceneObject* o = t.Get()) o->SetActive(on);
}

void BossDadadadController::StartTentacles() {
    // Puts the whole row to sleep and ends the old sequence before the handle is overwritten;
    // otherwise two sequences could run with one of them out of reach.
    SetTentaclesActive(false);
    StopRoutine(tentacleSequence_);
    tentacleSequence_ = StartRoutine(TentacleSequence());
}

void BossDadadadController::StopTentacles() {
    StopRoutine(tentacleSequence_);
    SetTentaclesActive(false);
}

engine::Routine BossDadadadController::TentacleSequence() {
    for (size_t i = 0; i < tentacles.size(); ++i) {
        // Tentacle i wakes i delays after the start: with 0.5 s, three wake at 0, 0.5 and 1 s. An
        // entry whose object is gone still uses up its delay, so the others keep their rhythm.
        if (engine::SceneObject* o = tentacles[i].Get()) o->SetActive(true);
        co_await engine::Wait(tentacleActivationDelay);
    }
}

}  // namespace game
