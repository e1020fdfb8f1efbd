#pragma once
// Rividi's first phase, the charge: it stands for idleTime (a little longer the first time),
// then runs in a straight line at the hero for up to maxRunTime, hurting the hero it touches
// at most once per damageCooldown, shaking the camera in pulses with a rumbling run sound, and
// stops at the first wall or rock it runs into. Near the end of each idle it paws the ground
// and snorts, so the charge can be seen coming.
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Routine.h"
#include "game/bosses/BossPhaseController.h"
#include "game/bosses/BossRividiController.h"

namespace engine {
class Body2D;
}

namespace game {

class CameraFollow;

class RividiPhase1Controller : public BossPhaseController, public BossRividiController::IBossPhase {
public:
    enum class State { Idle = 0, Moving = 1 };

    float idleTime = 3;            // seconds
    float firstIdleExtra = 0.75f;  // seconds added to the first idle
    float moveSpeed = 5;           // world units per second
    float maxRunTime = 5;          // seconds
    int damage = 30;
    float damageRadius = 1.5f;     // world units
    float damageRadiusYOffset = 0;
    float damageCooldown = 1;      // seconds
    State currentState = State::Idle;
    float stateTimer = 0;          // seconds left in the state
    engine::Vec2 direction{1, 0};
    bool isMoving = false;
    engine::Ref<engine::audio::AudioSource> runAudioSource;
    float runVolume = 0.8f;
    float runFadeIn = 0.15f;   // real seconds
    float runFadeOut = 0.2f;   // real seconds
    float runShakeAmplitude = 0.12f;
    float runShakeFrequency = 14;
    float shakePulsePeriod = 0.22f;  // seconds
    // The warning before a charge: shown this long before the idle ends (0: none).
    engine::ObjectTemplate chargeWarningEffect;
    float chargeWarningLead = 0.7f;  // seconds
    engine::Ref<engine::audio::AudioSource> sfxSource;
    const engine::audio::AudioClip* chargeWarningClip = nullptr;

    void OnBossDamaged() override { BossPhaseController::OnBossDamaged(); }
    void ChangeState(State next);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    engine::Routine ShakeLoop();
    engine::Routine FadeRunSound(float target, float duration);
    void StartRunFade(float target, float duration);

    engine::Ref<engine::Body2D> body_;
    engine::Ref<CameraFollow> cameraFollow_;
    engine::RoutineHandle shake_, fade_;
    bool warned_ = false;
};

}  // namespace game
