#pragma once
// Ambushing bugs: a trigger zone that, when the hero walks in, calls up a bug that leaps from
// spawnPosition to targetPosition along an arc and hurts the hero once if it touches it on
// the way. The bug crouches for windUp seconds before leaping, with a shadow already on its
// landing spot, so the player can read the line and step off it. A second bug needs
// triggerCooldown seconds after the first. A bug lives 2 seconds at most.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace game {

class JumpingBugTrigger : public engine::Component {
public:
    engine::ObjectTemplate jumpingBugPrefab;
    float triggerCooldown = 3;  // seconds of game time
    double lastTriggerTime = -1e30;
    // Where its bugs leap from and to, relative to the zone (the zone sits on their path).
    engine::Vec2 jumpFrom{4.5f, 3}, jumpTo{-2.5f, -3};

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class JumpingBugController : public engine::Component {
public:
    engine::Vec2 spawnPosition{4.5f, 3};    // world
    engine::Vec2 targetPosition{-2.5f, -3};  // world
    float moveSpeed = 10;  // world units per second along the line
    int damage = 30;
    float arcHeight = 1.8f;  // world units
    float windUp = 0.5f;     // seconds crouched before the leap
    engine::ObjectTemplate landEffect;     // removed after kLandEffectLifetime
    engine::ObjectTemplate landingMarker;  // the shadow on the landing spot until it lands

    static constexpr float kLifetime = 2;  // seconds, whatever happens
    static constexpr float kLandEffectLifetime = 0.35f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnDestroy() override;

    // The leap (the end of the crouch).
    void StartMoving();
    bool Call(std::string_view op) override {
        return CallByName(this, op, {{"StartMoving", &JumpingBugController::StartMoving}});
    }

    bool IsMoving() const { return isMoving_; }
    bool HasDealtDamage() const { return hasDealtDamage_; }
    float Progress() const { return progress_; }

private:
    bool isMoving_ = false;
    bool hasDealtDamage_ = false;
    float progress_ = 0;
    engine::Ref<engine::SceneObject> marker_;
};

}  // namespace game
