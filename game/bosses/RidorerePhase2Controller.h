#pragma once
// Ridorere's second phase: it stands for idleDuration, then walks up to the hero until it is
// within attackRadius and rears up to spray a fan of five web balls (25° apart, centred on the
// hero), and stands again. A low chittering loop plays while the phase lives. Its attack
// animation calls ShootAtPlayer and PlayAttackSound.
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Routine.h"
#include "game/bosses/BossPhaseController.h"
#include "game/bosses/BossRidorereController.h"

namespace engine {
class Body2D;
namespace audio {
class MixerGroup;
}
}  // namespace engine

namespace game {

class RidorerePhase2Controller : public BossPhaseController, public BossRidorereController::IBossPhase {
public:
    static constexpr float kAttackSeconds = 0.8f;
    // The fan: turns of the aim, degrees about z.
    static constexpr float kFanAngles[5] = {-50, -25, 0, 25, 50};

    float idleDuration = 1;   // seconds
    float moveSpeed = 4;      // world units per second
    float attackRadius = 5;   // world units
    engine::ObjectTemplate bulletPrefab;
    engine::Ref<engine::SceneObject> bulletSpawnPoint;
    const engine::audio::AudioClip* idleLoopClip = nullptr;
    const engine::audio::AudioClip* attackClip = nullptr;
    engine::audio::MixerGroup* outputMixerGroup = nullptr;
    float idleVolume = 0.7f, attackVolume = 1;
    float idleFadeDuration = 0.1f;  // seconds of game time
    engine::Ref<engine::audio::AudioSource> idleSource, sfxSource;  // added on creation
    engine::Ref<engine::SceneObject> player;
    bool isWalking = false;

    void OnBossDamaged() override { BossPhaseController::OnBossDamaged(); }

    // Animation events.
    void ShootAtPlayer();
    void PlayAttackSound();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    bool Call(std::string_view op) override {
        return CallByName(this, op,
                          {{"ShootAtPlayer", &RidorerePhase2Controller::ShootAtPlayer},
                           {"PlayAttackSound", &RidorerePhase2Controller::PlayAttackSound}});
    }

private:
    engine::Routine Cycle();
    bool HeroWithinReach() const;
    void Attack();

    engine::Ref<engine::Body2D> body_;
    engine::RoutineHandle idleFade_;
};

}  // namespace game
