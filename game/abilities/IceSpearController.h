#pragma once
// One ice spear. It does not move: it stands along its direction for its lifetime and strikes
// every enemy, boss or destructible it touches, each collider once; it pierces them all.
//
// A hit: damage in [minDamage, maxDamage] with the critical roll, given to every damageable on
// the struck object; a light knockback; vampirism heals half the damage (halves to even); the
// mint freeze and the ricochet follow; the hit (and crit) effects appear at the target before
// the damage.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"

namespace engine {
class Collider2D;
}

namespace game {

class IceSpearController : public engine::Component {
public:
    int minDamage = 3, maxDamage = 6;
    float lifetime = 0.35f;     // seconds before the spear is removed
    float knockbackForce = 15;  // impulse per target
    engine::ObjectTemplate hitEffect, critEffect, ricochetBulletPrefab;
    std::vector<engine::Collider2D*> hitTargets;  // colliders already struck by this spear

    static constexpr float kVampirismShare = 0.5f;

    // Turns the spear to lie along `direction`.
    void Initialize(engine::Vec2 direction);
    // One strike on `target` if it counts and was not struck yet by this spear.
    void Strike(engine::Collider2D& target);

    void OnReuse() override { hitTargets.clear(); }
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { Strike(other); }
};

}  // namespace game
