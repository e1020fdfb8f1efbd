#pragma once
// Ridorere's last phase alternates rest (idleDuration) and a rampage (activeDuration). In the
// rampage it chases the hero until it is within stopChaseRadius, bites a hero within
// attackRadius of the point attackYOffset below it (at most once per damageCooldown), and
// every bulletSpawnInterval sprays a thorn in a random direction from the edge of that reach;
// an orbiting swirl and dust show it is raging, and the idle and rampage loops cross-fade.
// Entering the rest resets both timers, so a rampage bites and sprays on its first frame.
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Routine.h"
#include "game/bosses/BossPhaseController.h"
#include "game/bosses/BossRidorereController.h"

namespace engine {
class Body2D;
}

namespace game {

class RidorerePhase3Controller : public BossPhaseController, public BossRidorereController::IBossPhase {
public:
    enum class State { Idle = 0, Attack = 1 };

    float moveSpeed = 3;          // world units per second
    float attackRadius = 2;       // world units
    float stopChaseRadius = 3;    // world units
    float attackYOffset = -0.5f;  // world units
    int damage = 10;
    float damageCooldown = 1;     // seconds
    engine::ObjectTemplate bulletPrefab;
    float bulletSpeed = 4;        // world units per second
    float bulletSpawnInterval = 2;  // seconds
    engine::Ref<engine::SceneObject> orbitingEffect;
    engine::Vec2 effectOffset{};
    engine::Ref<engine::SceneObject> dustEffect;
    float activeDuration = 6;     // seconds
    float idleDuration = 3;       // seconds
    engine::Ref<engine::audio::AudioSource> idleLoopSource, attackLoopSource;
    float idleLoopVolume = 0.8f, attackLoopVolume = 0.9f;
    float loopFadeTime = 0.15f;   // real seconds
    engine::Ref<engine::SceneObject> player;
    float lastBulletTime = 0;     // game time
    State currentState = State::Idle;
    float stateTimer = 0;         // seconds left in the state

    void OnBossDamaged() override { BossPhaseController::OnBossDamaged(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void EnterIdle();
    void EnterAttack();
    void Rampage();
    void FireThorn(engine::Vec2 centre);
    void ShowRage(bool on);

    engine::Ref<engine::Body2D> body_;
    engine::RoutineHandle idleFade_, attackFade_;
};

}  // namespace game
