/*
 * Supplies the lifespan, target search, running and damage that each kind of dog combines in its
 * own Update. FindNearestEnemy only returns its find; storing it in target is left to the caller,
 * and OnTriggerEnter2D relies on that to know which enemy to avoid.
 */
#include "game/abilities/DogBase.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "game/abilities/StrikeEffects.h"
#include "game/core/Damageable.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {
// "Anywhere in the level": a circle that holds every level.
constexpr float kAnyDistance = 1.0e4f;  // world units
}  // namespace

void DogBase::Awake() {
    animator_ = GetComponent<engine::render::Animator>();
    spawnTime = engine::Time::time();
}

bool DogBase::LifetimeOver() {
    // Later calls stop here, so the vanish routine or the removal is started just once.
    if (vanishing_) return true;
    if (engine::Time::time() - spawnTime < lifetime) return false;
    vanishing_ = true;
    if (vanishWithEffect)
        StartRoutine(VanishAfterDelay());
    else
        engine::Destroy(&Object());
    return true;
}

engine::Routine DogBase::VanishAfterDelay() {
    co_await engine::Wait(kVanishDelay);
    SpawnTimedEffect(disappearEffect, GetTransform().Position(), kDisappearEffectLifetime);
    engine::Destroy(&Object());
}

engine::Collider2D* DogBase::FindNearestEnemy() {
    const Vec2 here = GetTransform().Position().xy();
    engine::Physics2D::OverlapCircleAll(here, kAnyDistance, enemyLayer, scratch_);
    // After a bump at time 10 the dropped target is skipped until 12. If it is the only enemy, the
    // search returns null meanwhile.
    const engine::Collider2D* passedOver = engine::Time::time() < avoidedUntil_ ? avoided_.Get() : nullptr;
    engine::Collider2D* nearest = nullptr;
    float best = 0;
    for (engine::Collider2D* c : scratch_) {
        if (c == passedOver) continue;
        // Squared distances sort the same way as distances and spare the square root.
        const float d = (c->GetTransform().Position().xy() - here).SqrMagnitude();
        if (!nearest || d < best) {
            nearest = c;
            best = d;
        }
    }
    return nearest;
}

Vec2 DogBase::RunTowards(Vec2 point) {
    const Vec3 p = GetTransform().Position();
    const Vec2 toward = point - p.xy();
    const float distance = toward.Magnitude();
    const float reach = speed * engine::Time::deltaTime();
    // At speed 5 and a 0.02 second frame the reach is 0.1: a point 2 away gets a step of 0.1, a
    // point 0.06 away is reached exactly. A distance of zero takes the first branch, which avoids
    // dividing by it.
    const Vec2 step = distance <= reach ? toward : toward * (reach / distance);
    GetTransform().SetPosition({p.x + step.x, p.y + step.y, 0});
    // A purely vertical step keeps the current facing. Taking the absolute value first makes the
    // sign depend on this step alone and preserves the size.
    if (step.x != 0) {
        Vec3 scale = GetTransform().LocalScale();
        scale.x = std::abs(scale.x) * (step.x < 0 ? -1.0f : 1.0f);
        GetTransform().SetLocalScale(scale);
    }
    return step;
}

bool DogBase::DamageEnemy(engine::Collider2D& enemy, int amount) {
    return DealHit(enemy, {.amount = amount, .source = &Object()});
}

void DogBase::SetBool(const char* parameter, bool value) {
    if (auto* a = animator_.Get()) a->SetBool(parameter, value);
}

void DogBase::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag("Obstacle")) return;
    // Remembered before target is reset, or there would be nothing left to avoid.
    avoided_ = target;
    avoidedUntil_ = engine::Time::time() + kObstacleMemorySeconds;
    target.Reset();
}

}  // namespace game
