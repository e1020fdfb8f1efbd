#pragma once
// Rividi's third phase, the dash: it stands for idleTime, then dashes at the hero at
// jumpSpeed for up to jumpDuration, leaving a burning footprint (BossRividiStep) every
// spawnInterval. The dash ends at its first hit on the hero, at the first obstacle ahead of
// it, or when its time is up. Like the charge, each dash is announced by a warning near the
// end of the idle.
//
// Only obstacles ahead count: a dash that ended against a wall leaves the boss within reach
// of that wall, and counting it would end every later dash on its first frame.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Routine.h"
#include "game/bosses/BossPhaseController.h"
#include "game/bosses/BossRividiController.h"

namespace engine {
class Body2D;
}

namespace game {

class RividiPhase03Controller : public BossPhaseController, public BossRividiController::IBossPhase {
public:
    enum class State { Idle = 0, Jumping = 1 };

    static constexpr float kHitEffectSeconds = 0.4f;

    float idleTime = 3;       // seconds
    float jumpSpeed = 10;     // world units per second
    float jumpDuration = 3;   // seconds
    int damage = 30;
    float damageRadius = 1.5f;
    float damageRadiusYOffset = 0;
    float damageCooldown = 1;  // seconds
    std::uint32_t obstacleLayer = 0;  // the "Walls" layer when 0
    engine::ObjectTemplate hitEffectPrefab;
    engine::ObjectTemplate stepPrefab;  // a BossRividiStep
    float spawnInterval = 0.1f;         // seconds between footprints
    State currentState = State::Idle;
    float stateTimer = 0;
    engine::Vec2 direction{1, 0};
    bool isJumping = false;
    engine::Ref<engine::audio::AudioSource> sfxSource;  // its own when not set
    const engine::audio::AudioClip* jumpStartClip = nullptr;
    const engine::audio::AudioClip* jumpLoopClip = nullptr;
    float jumpStartVolume = 1, jumpLoopVolume = 0.85f;
    engine::ObjectTemplate dashWarningEffect;
    float dashWarningLead = 0.7f;  // seconds before the idle ends
    const engine::audio::AudioClip* dashWarningClip = nullptr;

    void OnBossDamaged() override { BossPhaseController::OnBossDamaged(); }
    void ChangeState(State next);
    // Whether an obstacle within damageRadius lies ahead of the dash.
    bool ObstacleAhead();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    engine::Routine SpawnSteps();
    void StopJumpLoop();

    engine::Ref<engine::Body2D> body_;
    engine::RoutineHandle steps_;
    std::vector<engine::Collider2D*> obstacles_;
    bool warned_ = false;
};

}  // namespace game
