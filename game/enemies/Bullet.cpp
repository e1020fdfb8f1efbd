#include "game/enemies/Bullet.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/EnemyAttackable.h"
#include "game/player/PlayerHealth.h"

namespace game {

using engine::Vec2;

void Bullet::Awake() { rb_ = GetComponent<engine::Body2D>(); }

void Bullet::Initialize(Vec2 direction) {
    targetDirection = direction.SqrMagnitude() <= 0.0001f ? Vec2{1, 0} : direction.Normalized();
    engine::Destroy(&Object(), kLifetime);
}

void Bullet::Update() {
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
    engine::SceneObject& struck = other.Object();
    if (other.CompareTag("Player")) {
        if (auto* hero = struck.GetComponent<PlayerHealth>()) hero->TakeDamage(damage);
        Spend();
    } else if (other.CompareTag("ShadowClone")) {
        if (auto* clone = struck.GetComponent<EnemyAttackable>()) clone->TakeDamage(damage);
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
