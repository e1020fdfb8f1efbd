/*
 * Drives a particle system's emission rate from the hero's electric flag. Update compares the flag
 * with wasActive to catch the moments it rises and falls, resets the effect at both, and in
 * between ramps the rate up and then holds it.
 */
#include "game/abilities/ElectricParticlesController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/PlayerMovement.h"

namespace game {

void ElectricParticlesController::Start() {
    if (!electricParticles) electricParticles = GetComponent<engine::render::ParticleSystem>();
    currentRateOverTime = 0;
    // Starts silent, so nothing is emitted before the flag first rises.
    if (auto* p = electricParticles.Get()) p->emissionRate = 0;
}

void ElectricParticlesController::Update() {
    engine::render::ParticleSystem* p = electricParticles.Get();
    const PlayerMovement* move = playerMovement.Get();
    if (!p || !move) return;
    if (move->IsElectricParticlesActive()) {
        if (!wasActive) {
            // Leftover particles and the old ramp are cleared before playing again, so each run
            // builds up from zero.
            p->Stop();
            p->Clear();
            elapsedTime = 0;
            currentRateOverTime = 0;
            p->Play();
            wasActive = true;
        }
        // At the default values 1.5 seconds give 80 * 1.5 / 3 = 40 particles per second. The clamp
        // stops the last step from overshooting, and a duration of 0 goes straight to the full
        // rate without dividing by it.
        if (elapsedTime < duration) {
            elapsedTime += engine::Time::deltaTime();
            currentRateOverTime = targetRateOverTime * std::clamp(elapsedTime / duration, 0.0f, 1.0f);
        } else {
            currentRateOverTime = targetRateOverTime;
        }
        p->emissionRate = currentRateOverTime;
    } else if (wasActive) {
        p->Stop();
        p->Clear();
        currentRateOverTime = 0;
        p->emissionRate = 0;
        wasActive = false;
    }
}

}  // namespace game
