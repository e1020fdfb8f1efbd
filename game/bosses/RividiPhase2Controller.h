#pragma once
// Rividi's second phase, jump-slam and spit, alternating with an idle of jumpCooldown before
// each, starting with a jump. The jump: invulnerable from the moment the jump animation
// begins, it rises 45 units, waits, marks the ground where the hero stands, drops from height
// 20 onto the mark and hits everything within damageRadius of the landing, shaking the
// camera. The spit: the attack animation rears back, then fires one BossBullet at the hero.
//
// The animations drive the phase through their events: PerformJump and SpawnJumpEffect (jump
// animation), OnLandingComplete (end of the landing animation), SpawnBullet and
// OnAttackComplete (attack animation). Without the last two it would never return to Idle.
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Routine.h"
#include "game/bosses/BossPhaseController.h"
#include "game/bosses/BossRividiController.h"

namespace game {

class CameraFollow;

class RividiPhase2Controller : public BossPhaseController, public BossRividiController::IBossPhase {
public:
    // The descent belongs to the jump routine, so no change ever enters Falling.
    enum class State { Idle = 0, Jumping = 1, Falling = 2, Attack = 3 };

    static constexpr float kJumpRise = 45;          // world units above the take-off
    static constexpr float kRiseSpeed = 30;         // world units per second
    static constexpr float kHangSeconds = 1;
    static constexpr float kDropHeight = 20;        // absolute world y the drop starts from
    static constexpr float kMarkToDropSeconds = 0.5f;
    static constexpr float kFallSpeed = 45;         // world units per second
    static constexpr float kJumpEffectSeconds = 0.7f;
    static constexpr float kLandEffectSeconds = 0.5f;

    float jumpCooldown = 3;  // seconds of idle before each jump or spit
    float markDuration = 1;  // seconds the landing mark stays
    engine::ObjectTemplate landingMarkPrefab;
    float damageRadius = 2;
    int damage = 50;
    float damageRadiusYOffset = -1;
    engine::ObjectTemplate jumpEffectPrefab, landEffectPrefab;
    engine::Ref<engine::SceneObject> shotPoint;
    engine::ObjectTemplate projectilePrefab;
    engine::Vec3 landingPosition{};
    State currentState = State::Idle;
    float stateTimer = 0;
    bool isLanded = false;
    bool shouldAttackNext = false;
    engine::Ref<engine::SceneObject> player;
    engine::Ref<engine::audio::AudioSource> sfxSource;
    const engine::audio::AudioClip* jumpClip = nullptr;
    const engine::audio::AudioClip* landClip = nullptr;
    float jumpVolume = 1, landVolume = 1;
    PitchRange pitchRandom{0.97f, 1.03f};
    float landingShakeDuration = 0.5f;
    float landingShakeAmplitude = 0.25f;
    float landingShakeFrequency = 18;

    void OnBossDamaged() override { BossPhaseController::OnBossDamaged(); }
    void ChangeState(State next);

    // Animation events.
    void PerformJump();
    void SpawnJumpEffect();
    void OnLandingComplete();
    void SpawnBullet();
    void OnAttackComplete();

    bool IsJumpRunning() const { return jump_.IsRunning(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    bool Call(std::string_view op) override {
        return CallByName(this, op,
                          {{"PerformJump", &RividiPhase2Controller::PerformJump},
                           {"SpawnJumpEffect", &RividiPhase2Controller::SpawnJumpEffect},
                           {"OnLandingComplete", &RividiPhase2Controller::OnLandingComplete},
                           {"SpawnBullet", &RividiPhase2Controller::SpawnBullet},
                           {"OnAttackComplete", &RividiPhase2Controller::OnAttackComplete}});
    }

private:
    BossRividiController* Boss() const;
    void SetInvulnerable(bool on) const;
    engine::Routine JumpRoutine();

    engine::Ref<CameraFollow> cameraFollow_;
    engine::RoutineHandle jump_;
};

}  // namespace game
