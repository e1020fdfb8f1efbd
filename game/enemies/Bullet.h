#pragma once
// A flying enemy's shot: flies straight along its direction, hurts the hero or a shadow
// clone it touches and is spent, breaks on anything tagged "Obstacle", passes through
// everything else and removes itself 5 seconds after it was fired.
//
// With a Body2D (the templates give it a dynamic one with a trigger collider, so that static
// walls report the touch) it flies by velocity, set every physics step; without one it moves
// its transform every frame.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Body2D;
class Collider2D;
}  // namespace engine

namespace game {

class Bullet : public engine::Component {
public:
    float speed = 10;  // world units per second
    int damage = 10;

    engine::Vec2 targetDirection{1, 0};  // unit

    static constexpr float kLifetime = 5;  // seconds after Initialize

    void Initialize(engine::Vec2 direction);

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Spend();

    engine::Ref<engine::Body2D> rb_;
    bool spent_ = false;  // one hit only, even when two colliders are touched in one step
};

}  // namespace game
