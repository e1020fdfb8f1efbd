/*
 * Drives a trap that releases a short-lived chaser. The nest's trigger schedules LetOut by name
 * after windUp, and each instance then steers itself from Update until its time runs out, it
 * touches the hero or its health is gone. All three endings go through Vanish, whose isDestroyed_
 * flag also stops Update, Touch and TakeDamage.
 */
#include "game/enemies/EnemyCatterpillar.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/enemies/HazardSupport.h"

namespace game {

void CaterpillarNest::OnTriggerEnter2D(engine::Collider2D& other) {
    const double now = engine::Time::timeAsDouble();
    if (!hazards::IsHero(other) || now < readyAt_ || !caterpillarPrefab) return;
    // The cooldown counts from the step, not from the release: with the defaults, a step at 10 s
    // lets one out at 10.6 s and the next step counts from 16 s.
    readyAt_ = now + cooldown;
    hazards::SpawnTimed(rustleEffect, GetTransform().Position().xy(), windUp);
    Invoke("LetOut", windUp);
}

void CaterpillarNest::LetOut() { engine::Instantiate(caterpillarPrefab, GetTransform().Position()); }

void EnemyCatterpillar::Start() {
    spawnTime_ = engine::Time::timeAsDouble();
    hazards::SpawnTimed(spawnEffect, GetTransform().Position().xy(), kEffectLifetime);
}

void EnemyCatterpillar::Update() {
    if (isDestroyed_) return;
    if (engine::Time::timeAsDouble() - spawnTime_ > lifetime) {
        Vanish();
        return;
    }
    auto* body = GetComponent<engine::Body2D>();
    engine::SceneObject* hero = hazards::FindHero();
    if (!hero || hasHitPlayer_) {
        if (body) body->SetVelocity({});
        return;
    }
    const engine::Vec2 to = hero->GetTransform().Position().xy() - GetTransform().Position().xy();
    // Almost on top of the hero there is no usable direction, so it stands still.
    const engine::Vec2 v = to.Magnitude() < 0.01f ? engine::Vec2{} : to.Normalized() * speed;
    if (body) body->SetVelocity(v);
    engine::Vec3 s = GetTransform().LocalScale();
    // Mirrors only when the sign of the scale disagrees with the motion; with no sideways motion
    // it keeps its facing.
    if ((v.x > 0 && s.x < 0) || (v.x < 0 && s.x > 0)) GetTransform().SetLocalScale({-s.x, s.y, s.z});
}

void EnemyCatterpillar::OnTriggerEnter2D(engine::Collider2D& other) { Touch(other); }
void EnemyCatterpillar::OnCollisionEnter2D(const engine::Collision2D& collision) { Touch(collision.Collider()); }

void EnemyCatterpillar::Touch(engine::Collider2D& other) {
    if (hasHitPlayer_ || isDestroyed_ || !hazards::IsHero(other)) return;
    hasHitPlayer_ = true;
    hazards::HurtHero(other, damage, &Object());
    Vanish();
}

void EnemyCatterpillar::TakeDamage(int dmg) {
    if (isDestroyed_) return;
    health -= dmg;
    if (health <= 0) Vanish();
}

void EnemyCatterpillar::Vanish() {
    if (isDestroyed_) return;
    // Set before the effect and the removal, so a further call in the same life adds no second
    // effect.
    isDestroyed_ = true;
    hazards::SpawnTimed(disappearEffect, GetTransform().Position().xy(), kEffectLifetime);
    engine::Destroy(&Object());
}

}  // namespace game
