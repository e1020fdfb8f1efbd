#pragma once
// Sand bugs: when the hero walks into the manager's zone (and it may spawn), a mound of sand
// heaves up at one of its spawn points (at least two are needed: with one the ambush would
// always come from the same spot, so the manager does nothing) and, when the mound breaks,
// a sand bug runs at the hero. Within attackRadius, or on bumping into an obstacle, it stops,
// rears up (the attack clip) and bites everything tagged "Player" within attackRadius of its
// bite centre at the clip's hit frame, then burrows away. The mound and the rearing are the
// tells: the bite comes biteDelay seconds after the bug stops.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

namespace game {

class SandBugManager : public engine::Component {
public:
    engine::ObjectTemplate sandBugAppearPrefab;
    std::vector<engine::Ref<engine::SceneObject>> spawnPoints;
    float spawnCooldown = 5;  // seconds
    bool canSpawn = true;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine CoolDown();
};

class SandBugAppear : public engine::Component {
public:
    engine::ObjectTemplate sandBugPrefab;
    float emergeTime = 0.7f;  // seconds of the mound before the bug comes out

    void Start() override;
    void SpawnSandBug();
    void SelfDestruct();
    bool Call(std::string_view op) override {
        return CallByName(this, op, {{"SpawnSandBug", &SandBugAppear::SpawnSandBug},
                                     {"SelfDestruct", &SandBugAppear::SelfDestruct}});
    }
};

class SandBug : public engine::Component {
public:
    float speed = 8;           // world units per second
    float attackRadius = 1.5f;  // world units
    float attackRadiusOffsetX = 0, attackRadiusOffsetY = 0;
    int damage = 30;
    float biteDelay = 0.4f;    // seconds from stopping to the bite (the attack clip's hit frame)
    float burrowDelay = 0.25f;  // seconds from the bite to leaving

    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void DealDamage();
    void SelfDestruct();
    bool Call(std::string_view op) override {
        return CallByName(this, op, {{"DealDamage", &SandBug::DealDamage}, {"SelfDestruct", &SandBug::SelfDestruct}});
    }

    bool IsAttacking() const { return isAttacking_; }

private:
    void Attack();
    bool isAttacking_ = false;
};

}  // namespace game
