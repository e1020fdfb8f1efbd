/*
 * Moves the shot in one of two ways, depending on whether Awake found a body, and ends it on the
 * first matching touch or by a timer. Initialize sets the direction and starts that timer, so it
 * must be called once the bullet exists.
 */
#include "game/enemies/Bullet.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "game/core/Damageable.h"

namespace game {

using engine::Vec2;

void Bullet::Awake() { rb_ = GetComponent<engine::Body2D>(); }

void Bullet::Initialize(Vec2 direction) {
    // A direction no longer than 0.01 has no usable heading and becomes (1, 0); otherwise (3, 4)
    // becomes (0.6, 0.8), so speed alone sets the pace.
    targetDirection = direction.SqrMagnitude() <= 0.0001f ? Vec2{1, 0} : direction.Normalized();
    engine::Destroy(&Object(), kLifetime);
}

void Bullet::Update() {
    // FixedUpdate drives the body; stepping the transform too would move the bullet twice.
    if (rb_) return;
    const engine::Vec3 p = GetTransform().Position();
    const Vec2 step = targetDirection * (speed * engine::Time::deltaTime());
    GetTransform().SetPosition({p.x + step.x, p.y + step.y, p.z});
}

void Bullet::FixedUpdate() {
    if (auto* body = rb_.Get()) body->SetVelocity(targetDirection * speed);
}

void Bullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (spent_) return;
    if (other.CompareTag("Player") || other.CompareTag("ShadowClone")) {
        // The hero's health (its shields first) or the clone takes it; either way it is spent.
        DealHit(other.Object(), {.amount = damage, .source = &Object()});
        Spend();
    } else if (other.CompareTag("Obstacle")) {
        Spend();
    }
}

void Bullet::Spend() {
    spent_ = true;
    engine::Destroy(&Object());
}

}  // namespace game
