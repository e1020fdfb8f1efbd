#pragma once
// One of a mine's bullets. Its size is drawn in [0.5, 1]; bigger bullets fly faster and hit
// harder (minDamage..maxDamage, minSpeed..baseSpeed). It cannot hit for its first damageDelay
// seconds (its collider is off), flies straight, and is gone after lifeTime or at the first
// collider tagged "Enemy", which takes the damage if it is a ground enemy. The template gives
// it a kinematic Body2D and a trigger collider.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider2D;
}

namespace game {

class MineBullet : public engine::Component {
public:
    float baseSpeed = 10, minSpeed = 5;  // world units per second
    float minDamage = 5, maxDamage = 10;
    float lifeTime = 5;       // seconds
    float damageDelay = 0.5f;  // seconds with the collider off

    engine::Vec2 direction{};
    float damage = 0;
    float speed = 0;

    void Initialize(engine::Vec2 bulletDirection);
    // The damage and speed of a bullet of size s (0.5 the smallest, 1 the biggest).
    void SetSize(float s);
    // What a hit takes off: the damage rounded to the nearest whole number, halves to even.
    int HitAmount() const;

    void Update() override;
    void OnReuse() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { Touch(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Touch(other); }

private:
    void Touch(engine::Collider2D& other);
    engine::Routine ArmLater();
    engine::Ref<engine::Collider2D> collider_;
    bool spent_ = false;
};

}  // namespace game
