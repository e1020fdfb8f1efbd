#pragma once
// One claw slash. When it starts it strikes, once, every enemy, boss or destructible collider
// within attackRadius whose direction lies at most slashAngle / 2 off the slash's facing; each
// collider once. Then it only shows itself until its lifetime is over.
//
// A hit: damage in [minDamage, maxDamage] with the critical roll, given to the struck thing's
// Damageable; a strong knockback; vampirism heals exactly 1; the mint freeze and the ricochet
// follow; the hit (and crit) effects appear at the target after the damage.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"

namespace engine {
class Collider2D;
}

namespace game {

class ClawsController : public engine::Component {
public:
    int minDamage = 2, maxDamage = 5;
    float lifetime = 0.32f;        // seconds before the slash is removed
    float slashAngle = 100;        // degrees, the full width of the arc
    float attackRadius = 2;        // world units, the reach of the arc
    float knockbackForce = 80;     // impulse per target
    std::uint32_t targetLayers = 0;  // layer mask: enemies, bosses, destructibles
    engine::ObjectTemplate hitEffect, critEffect, ricochetBulletPrefab;
    std::vector<engine::Collider2D*> hitEnemies;  // colliders already struck by this slash

    static constexpr int kVampirismHeal = 1;

    // Turns the slash to face `direction`.
    void Initialize(engine::Vec2 direction);
    void PerformArcAttack();
    void ApplyDamage(engine::Collider2D& target);

    void Awake() override;
    void OnReuse() override;
    void Start() override;

private:
    std::vector<engine::Collider2D*> scratch_;
    engine::Vec3 builtScale_{1, 1, 1};  // a mirrored rake negates y; a reused slash starts unmirrored
};

}  // namespace game
