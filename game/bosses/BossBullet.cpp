/*
 * Flies a projectile in a straight line fixed in Start and ends it in one place, Remove. Update
 * moves it and calls Remove when its lifetime runs out; touching the hero deals the direct damage
 * first and then calls Remove as well. The splash belongs to Remove, so both endings cause it.
 */
#include "game/bosses/BossBullet.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/bosses/BossController.h"
#include "game/player/PlayerHealth.h"

namespace game {

void BossBullet::Awake() {
    if (splashDamageMask == 0) splashDamageMask = engine::Layers::GetMask({"Player"});
}

void BossBullet::Start() {
    const engine::Vec3 at = GetTransform().Position();
    if (const engine::SceneObject* hero = engine::FindWithTag("Player")) targetPosition = hero->GetTransform().Position();
    else targetPosition = at;
    const engine::Vec3 d = targetPosition - at;
    const float m = d.Magnitude();
    // With the hero 3 right and 4 up, m is 5 and the direction (0.6, 0.8, 0). Without a hero m is
    // 0, so the projectile stays in place until its lifetime ends.
    direction = m < 0.00001f ? engine::Vec3{} : engine::Vec3{d.x / m, d.y / m, d.z / m};
    if (auto* trail = trailEffect.Get()) trail->Play();
}

void BossBullet::Update() {
    age_ += engine::Time::deltaTime();
    if (age_ >= lifetime) {
        Remove();
        return;
    }
    engine::Transform& t = GetTransform();
    // At speed 90 a frame of 1/60 s moves it 1.5 units.
    t.SetPosition(t.Position() + direction * (speed * engine::Time::deltaTime()));
    // Its up axis along the flight.
    if (direction.x != 0 || direction.y != 0) t.SetRotation(std::atan2(direction.y, direction.x) * engine::math::Rad2Deg - 90);
}

void BossBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (removed_ || !other.CompareTag("Player")) return;
    if (auto* health = other.Object().GetComponent<PlayerHealth>()) health->TakeDamage(damage);
    BossController::SpawnEffect(hitEffect, GetTransform().Position(), kEffectSeconds);
    Remove();
}

// The flag is set before the splash, so a second call deals no further damage.
void BossBullet::Remove() {
    if (removed_) return;
    removed_ = true;
    if (auto* trail = trailEffect.Get()) trail->Stop();
    const engine::Vec3 at = GetTransform().Position();
    BossController::SpawnEffect(splashEffect, at, kEffectSeconds);
    engine::Physics2D::OverlapCircleAll(at.xy(), splashRadius, splashDamageMask, overlap_);
    for (engine::Collider2D* c : overlap_)
        if (auto* health = c->Object().GetComponent<PlayerHealth>()) health->TakeDamage(damage);
    engine::Destroy(&Object());
}

}  // namespace game
