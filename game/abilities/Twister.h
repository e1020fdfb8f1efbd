#pragma once
// The poison tornado: wanders (a new random heading every one to three seconds), keeps within
// followDistance of the hero, and swirls every enemy within pullRadius of its centre: they
// circle it clockwise at 2 radians per second while drifting inward at pullForce units per
// second. Every third enemy that dies inside it bursts. It ends on its own clock.
#include "game/abilities/SmokeCloud.h"

namespace game {

class Twister : public SmokeCloud {
public:
    float moveSpeed = 1;        // world units per second
    float followDistance = 5;   // world units from the hero before it heads back
    float pullRadius = 2.5f;    // world units around the swirl's centre
    float pullForce = 0.1f;     // world units per second, inward
    float offsetY = 0;          // world units: the swirl's centre above the twister
    engine::Vec2 moveDirection{};
    engine::Ref<engine::SceneObject> player;
    float elapsed = 0;          // seconds counted by the wander routine

    static constexpr float kSpin = 2;          // radians per second, clockwise
    static constexpr float kInnerRadius = 0.2f;  // world units: the pull stops here

    Twister() {
        damageRadius = 1;
        abilityDuration = 25;
        damagePerSecond = 3;
        fadeOutDuration = 2;
        stenchBangEvery = 3;
    }

    void ChangeDirection();
    engine::Routine MoveTwister();
    void PullEnemies(float dt);

    void Start() override;
    void Update() override;

protected:
    engine::Vec2 Centre() const override;
    void StartMovement() override;
    bool FadesWhenTicksEnd() const override { return false; }

private:
    std::vector<engine::Collider2D*> pulled_;
};

}  // namespace game
