#pragma once
// The honey turret's bullet, and the straight flight it shares with the gun's honey shot:
// both fly straight, pass through everything for their first minLifetime seconds and are gone
// after maxLifetime; their splash slows ground enemies (SplashHoney). The turret bullet splashes
// on the first enemy or boss it touches (the template gives it a kinematic Body2D and a
// trigger collider).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
namespace render {
class ParticleSystem;
}
}  // namespace engine

namespace game {

// What the two straight honey shots share.
class HoneyStraightShot : public engine::Component {
public:
    float speed = 7;             // world units per second
    float minLifetime = 0.5f;    // seconds before it can hit
    float maxLifetime = 4;       // seconds in all
    int damage = 10;
    float knockbackForce = 50;
    float damageRadius = 1;
    engine::ObjectTemplate honeyEffect;  // at the burst, removed after kEffectSeconds
    engine::Ref<engine::render::ParticleSystem> trail;  // optional

    engine::Vec2 shootDirection{};
    bool canHitEnemies = false;

    static constexpr float kEffectSeconds = 0.4f;

    void Update() override;
    void OnReuse() override;

protected:
    void Launch(engine::Vec2 direction);
    void Burst();
    virtual void WhileArmed() {}

private:
    float age_ = 0;
    bool launched_ = false;
    bool spent_ = false;
    std::vector<engine::Collider2D*> scratch_;
};

class HoneyTurretBullet : public HoneyStraightShot {
public:
    // The direction is normalised; a near-zero one leaves the bullet standing.
    void Initialize(engine::Vec2 direction);

    void OnTriggerEnter2D(engine::Collider2D& other) override { Touch(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Touch(other); }

private:
    void Touch(engine::Collider2D& other);
};

}  // namespace game
