#pragma once
// Lobbed rocks: every fireInterval seconds the manager throws a rock from one of its shot
// points at where the hero stands at that moment. The rock flies an arc; a marker on the
// ground shows where it will come down from the moment it leaves the hand, so a moving player
// can step aside. Striking the hero in flight deals directDamage and ends the rock; landing
// within damageRadius of the hero deals areaDamage instead (never both).
//
// The hero is looked up at every throw: with no hero (gone at the level's end, or not yet
// there) the manager skips that throw and tries again at the next one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

namespace game {

class RockBulletManager : public engine::Component {
public:
    engine::ObjectTemplate rockPrefab;
    std::vector<engine::Ref<engine::SceneObject>> shotPoints;
    float fireInterval = 3;  // seconds

    void Start() override;

    // One throw now (what the timer calls); false when there was no hero, template or point.
    bool Throw();

private:
    engine::Routine Fire();
};

class RockBullet : public engine::Component {
public:
    float arcHeight = 2;    // world units at the top of the arc
    float speed = 5;        // world units per second along the ground
    float damageRadius = 1;  // world units
    int areaDamage = 20;
    int directDamage = 30;
    engine::ObjectTemplate impactEffect;   // removed after kImpactLifetime
    engine::ObjectTemplate landingMarker;  // where it will land, shown for the flight
    engine::Ref<engine::SceneObject> shadow;  // a child kept on the ground line under the rock

    static constexpr float kImpactLifetime = 0.3f;

    void Initialize(engine::Vec2 spawnPosition, engine::Vec2 playerPosition);
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnReuse() override;
    void OnDestroy() override;

    bool HasHitPlayer() const { return hasHitPlayer_; }
    engine::Vec2 Target() const { return target_; }

private:
    void End();
    engine::Vec2 start_{}, target_{};
    float totalDistance_ = 0;
    float travelled_ = 0;
    bool flying_ = false;
    bool hasHitPlayer_ = false;
    bool ended_ = false;
    engine::Ref<engine::SceneObject> marker_;
};

}  // namespace game
