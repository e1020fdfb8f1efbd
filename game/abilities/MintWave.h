#pragma once
// The mint wave: at start it turns towards the nearest enemy anywhere (or vanishes at once
// when there is none), then travels in a straight line for `duration` seconds. Every enemy
// it passes through (within half its width) is struck once: the damage with its fraction
// dropped, a mint freeze, a hit effect and a push away from the wave.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "game/abilities/StruckOnce.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace game {

class MintWave : public engine::Component {
public:
    float speed = 13;             // world units per second
    float duration = 3;           // seconds of game time before it disappears
    float damage = 3;             // per enemy; the fraction is dropped
    float knockbackForce = 250;   // N·s per enemy
    std::uint32_t enemyLayer = 0;  // layer mask
    engine::ObjectTemplate hitEffect;  // removed after kHitEffectLifetime

    engine::Vec2 direction{};  // unit, fixed at start
    float startTime = 0;       // game time at start

    static constexpr float kHitEffectLifetime = 0.41f;  // seconds

    // The nearest enemy collider's object by planar distance, or null.
    engine::Transform* FindNearestEnemy();
    void CheckForHits();
    // The damage, the mint freeze and the push away from the wave in one hit.
    void DealDamageToEnemy(engine::Collider2D& target);
    void SpawnHitEffect(engine::Collider2D& target);

    void Start() override;
    void Update() override;

private:
    StruckOnce hitEnemies_;  // collider serials struck by this wave
    std::vector<engine::Collider2D*> scratch_;
};

}  // namespace game
