#pragma once
// The hedgehog let out of a broken crystal rock: it rests idleDuration seconds, then rolls
// rollingDuration seconds in a random direction, and so on for the rest of the level. While
// rolling, whatever it bumps into that can be hurt and is tagged "Enemy" or "Player" (ground
// and flying enemies and the hero alike) takes damage, at most once per damageCooldown
// seconds for the same thing, and the hedgehog bounces back; an "Obstacle" turns it back too.
// Resting it is harmless. It curls into a spiky ball while rolling, so it reads as danger.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace engine {
class Body2D;
namespace render {
class Animator;
class SpriteRenderer;
}
}  // namespace engine

namespace game {

class HedgehogController : public engine::Component {
public:
    float idleDuration = 3;     // seconds
    float rollingDuration = 5;  // seconds
    float rollingSpeed = 5;     // world units per second
    int damage = 3;
    float damageCooldown = 1;   // seconds before the same thing can be hurt again
    engine::ObjectTemplate hitEffect;  // removed after kHitEffectLifetime

    static constexpr float kHitEffectLifetime = 0.41f;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    // Flying enemies carry trigger colliders: it meets them as triggers.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    bool IsRolling() const { return isRolling_; }
    engine::Vec2 RollingDirection() const { return rollingDirection_; }
    // Starts rolling in this direction now (what the timer does with a random one).
    void Roll(engine::Vec2 direction);
    void Rest();

private:
    void Bump(engine::Collider2D& other, engine::Vec2 at);
    float stateTimer_ = 0;
    bool isRolling_ = false;
    engine::Vec2 rollingDirection_{};
    // Who was hurt within the cooldown, by object id: a handful at most, so a flat list.
    std::vector<std::pair<std::uint64_t, double>> damageTimestamps_;
    engine::Ref<engine::Body2D> body_;
    engine::Ref<engine::render::Animator> animator_;
    engine::Ref<engine::render::SpriteRenderer> sprite_;
};

}  // namespace game
