#pragma once
// Ridorere's first phase: it stands, rears up and spits a web ball at the hero, then scuttles
// off in a random direction for runDuration, bouncing off walls and rocks, shoving and hurting
// the hero it runs over (at most once per touchDamageCooldown), and stands again twice as long.
// Its run animation calls PlayFootstep on each footfall; its attack animation calls
// ShootAtPlayer and PlayAttackSound.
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

class RidorerePhase1Controller : public BossPhaseController, public BossRidorereController::IBossPhase {
public:
    static constexpr float kAttackSeconds = 1;  // the attack animation's wait before the run

    float idleDuration = 2;   // seconds
    float runDuration = 2;    // seconds
    float runSpeed = 7;       // world units per second
    engine::ObjectTemplate bulletPrefab;  // the web ball
    engine::Ref<engine::SceneObject> bulletSpawnPoint;
    int touchDamage = 15;
    float damageRadius = 1.5f;       // world units
    float damageRadiusYOffset = 0;   // world units
    float touchDamageCooldown = 1;   // seconds
    float knockbackForce = 10;
    float knockbackDuration = 0.5f;  // seconds
    const engine::audio::AudioClip* footstepClip = nullptr;
    const engine::audio::AudioClip* attackClip = nullptr;
    float footstepVolume = 1, attackVolume = 1;
    PitchRange footstepPitchRange{1, 1};
    float minStepInterval = 0.05f;   // seconds between two footsteps at least
    engine::audio::MixerGroup* outputMixerGroup = nullptr;
    engine::Ref<engine::audio::AudioSource> sfxSource;  // its own, added when missing
    engine::Ref<engine::SceneObject> player;
    engine::Vec2 currentRunDirection{};
    bool isRunning = false;
    float lastStepTime = -1e9f;  // game time

    void OnBossDamaged() override { BossPhaseController::OnBossDamaged(); }

    // Animation events.
    void ShootAtPlayer();
    void PlayFootstep();
    void PlayAttackSound();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    bool Call(std::string_view op) override {
        return CallByName(this, op,
                          {{"ShootAtPlayer", &RidorerePhase1Controller::ShootAtPlayer},
                           {"PlayFootstep", &RidorerePhase1Controller::PlayFootstep},
                           {"PlayAttackSound", &RidorerePhase1Controller::PlayAttackSound}});
    }

private:
    engine::Routine Cycle();
    void FacePlayer();
    void TouchHit();

    engine::Ref<engine::Body2D> body_;
};

}  // namespace game
