#pragma once
// The sparks around the hero while it runs at full acceleration: when the hero's electric
// flag rises the effect restarts from nothing and its rate climbs to targetRateOverTime over
// `duration` seconds; when the flag drops the sparks stop and clear at once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::render {
class ParticleSystem;
}

namespace game {

class PlayerMovement;

class ElectricParticlesController : public engine::Component {
public:
    engine::Ref<engine::render::ParticleSystem> electricParticles;
    float targetRateOverTime = 80;  // particles per second once fully charged
    float currentRateOverTime = 0;
    float duration = 3;             // seconds to reach the full rate
    float elapsedTime = 0;
    engine::Ref<PlayerMovement> playerMovement;
    bool wasActive = false;

    void Start() override;
    void Update() override;
};

}  // namespace game
