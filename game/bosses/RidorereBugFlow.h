#pragma once
// An insect swarm let loose by Ridorere's change to its second phase: it flies straight in a
// random direction, bounces off walls and rocks (its solid collider meets them; its trigger
// stings the hero inside it at most once per damageCooldown) and keeps going until the
// level ends.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Body2D;
class Collider2D;
}  // namespace engine

namespace game {

class RidorereBugFlow : public engine::Component {
public:
    float moveSpeed = 5;  // world units per second
    int damage = 30;
    float damageCooldown = 1;  // seconds
    engine::Vec2 moveDirection{};  // unit
    float lastDamageTime = -1e9f;  // game time

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { Sting(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Sting(other); }

private:
    void Sting(engine::Collider2D& other);

    engine::Ref<engine::Body2D> body_;
};

}  // namespace game
