#pragma once
// What every dog shares: it lives `lifetime` seconds of game time and then vanishes, it
// hunts the nearest collider on its enemy layers anywhere in the level, runs straight at it
// (moving its transform, never past the target) and faces where it runs by the sign of its
// x scale. Its damage reaches ground and flying enemies through their TakeDamage.
//
// Obstacles: a dog that bumps into anything tagged "Obstacle" drops its target and, for
// kObstacleMemorySeconds, hunts the next nearest enemy instead, so it turns away rather than
// grinding against a wall at an enemy it cannot reach.
//
// The templates give a dog a dynamic Body2D with a trigger collider (walls report the touch,
// nothing is shoved), a SpriteRenderer and an Animator.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
namespace render {
class Animator;
}
}  // namespace engine

namespace game {

class DogBase : public engine::Component {
public:
    float speed = 5;                       // world units per second
    float attackRange = 1.5f;              // world units
    engine::Vec2 attackRangeOffset{};      // world units, see each kind
    float lifetime = 50;                   // seconds of game time
    int damage = 10;
    std::uint32_t enemyLayer = 0;          // layer mask of what it hunts
    engine::ObjectTemplate hitEffect;      // at each struck enemy, removed after kHitEffectLifetime
    engine::ObjectTemplate disappearEffect;  // when it vanishes, removed after kDisappearEffectLifetime
    bool vanishWithEffect = true;          // false: removed at once, without the effect

    engine::Ref<engine::Collider2D> target;
    float spawnTime = 0;                   // game time of creation

    static constexpr float kHitEffectLifetime = 0.41f;        // seconds
    static constexpr float kDisappearEffectLifetime = 0.8f;   // seconds
    static constexpr float kVanishDelay = 0.1f;               // seconds
    static constexpr float kObstacleMemorySeconds = 2;        // seconds an unreachable target is passed over

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    // True (and the vanishing begun) once the lifetime is over: the dog does nothing else.
    bool LifetimeOver();
    // The nearest collider on enemyLayer by planar distance, or null.
    engine::Collider2D* FindNearestEnemy();
    // One step towards the point, at most speed x frame time and never past it; z = 0.
    // Returns the step taken.
    engine::Vec2 RunTowards(engine::Vec2 point);
    // The dog's hit on the enemy behind the collider; false when nothing there takes hits.
    bool DamageEnemy(engine::Collider2D& enemy, int amount);
    void SetBool(const char* parameter, bool value);

    engine::Ref<engine::render::Animator> animator_;

private:
    engine::Routine VanishAfterDelay();

    bool vanishing_ = false;
    engine::Ref<engine::Collider2D> avoided_;  // the target dropped at an obstacle
    float avoidedUntil_ = 0;                   // game time
    std::vector<engine::Collider2D*> scratch_;
};

}  // namespace game
