#pragma once
// The small bullet a ricochet releases (three at the struck enemy, from the Fireball's bullet,
// the claws and the ice spear). It flies straight in a random direction and is inert for its
// first delayBeforeDamage seconds, so it does not strike the enemy it was born on unless that
// enemy enters it again. It hurts enemies and bosses (by tag only, through their Damageable),
// never crits, heals, freezes or ricochets, and is gone after lifeTime.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace engine {
class Body2D;
class Collider2D;
}  // namespace engine

namespace game {

class RicochetBulletController : public engine::Component {
public:
    float speed = 7;                  // world units per second
    float lifeTime = 3;               // seconds of game time
    int damage = 2;                   // per hit; at least 1
    float delayBeforeDamage = 0.07f;  // seconds of game time after start with contacts ignored
    engine::ObjectTemplate hitEffect; // optional, removed after kHitEffectLifetime
    engine::Vec3 direction{};         // unit, z = 0
    engine::Ref<engine::Body2D> rb;
    float startTime = 0;              // game time at start
    bool canDealDamage = false;

    static constexpr float kHitEffectLifetime = 0.41f;  // seconds

    void Move();

    void Start() override;
    void Update() override;
    void OnReuse() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool spent_ = false;
};

}  // namespace game
