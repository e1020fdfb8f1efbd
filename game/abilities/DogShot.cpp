/*
 * Creates a dog's shot and carries it through its short life. FireDogShot sets the direction right
 * after creation, Update moves the shot by it, trigger touches deal the small hits, and a routine
 * begun in Start ends the flight with the explosion that also destroys the object.
 */
#include "game/abilities/DogShot.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/abilities/StrikeEffects.h"
#include "game/core/Damageable.h"
#include "game/enemies/EnemyController.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

void FireDogShot(const engine::ObjectTemplate& shot, const engine::Transform& muzzle, float facing) {
    if (!shot) return;
    engine::SceneObject* o = engine::Instantiate(shot, muzzle.Position(), muzzle.Rotation());
    if (!o) return;
    // A facing of exactly 0 counts as left.
    if (auto* s = o->GetComponent<DogShot>()) s->SetDirection(facing > 0 ? Vec2{1, 0} : Vec2{-1, 0});
}

void DogShot::SetDirection(Vec2 newDirection) {
    direction = newDirection.Magnitude() <= 1e-5f ? Vec2{} : newDirection.Normalized();
    Vec3 scale = GetTransform().LocalScale();
    // The absolute value comes first so that repeated calls don't flip the shot back and forth: an
    // x scale of -2 becomes 2 when flying right and stays -2 when flying left. With no horizontal
    // part the scale keeps its sign.
    if (direction.x != 0) scale.x = std::abs(scale.x) * (direction.x < 0 ? -1.0f : 1.0f);
    GetTransform().SetLocalScale(scale);
}

void DogShot::Start() { StartRoutine(ExplodeLater()); }

void DogShot::Update() {
    const Vec3 p = GetTransform().Position();
    // At the default speed of 11 and lifeTime of 0.5 the shot covers about 5.5 units before it
    // explodes.
    const Vec2 step = direction * (speed * engine::Time::deltaTime());
    GetTransform().SetPosition({p.x + step.x, p.y + step.y, p.z});
}

void DogShot::OnTriggerEnter2D(engine::Collider2D& other) {
    // Looked up once and kept for all shots. This is a layer index to compare with, unlike
    // enemyLayer, which is a mask.
    static const int enemy = engine::Layers::NameToLayer("Enemy");
    if (other.Layer() != enemy) return;
    // Ground enemies only: a flyer is above the shot.
    if (other.Object().GetComponentInParent<EnemyController>()) DealHit(other, {.amount = collisionDamage, .source = &Object()});
}

engine::Routine DogShot::ExplodeLater() {
    co_await engine::Wait(lifeTime);
    Explode();
}

void DogShot::Explode() {
    const Vec3 here = GetTransform().Position();
    // The effect is spawned as an object of its own, so it can outlast the shot destroyed below.
    SpawnTimedEffect(explosionEffect, here, kExplosionEffectLifetime);
    engine::Physics2D::OverlapCircleAll(here.xy(), explosionRadius, enemyLayer, scratch_);
    for (engine::Collider2D* c : scratch_)
        if (c->Object().GetComponentInParent<EnemyController>()) DealHit(*c, {.amount = explosionDamage, .source = &Object()});
    // Destroyed last, because the hits above name this object as their source.
    engine::Destroy(&Object());
}

}  // namespace game
