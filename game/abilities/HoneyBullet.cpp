/*
 * Flies a blob along an arc and splashes honey where it comes down. Initialize fixes both ends and
 * measures the arc, Update moves t from 0 to 1 at a pace set by that length, and Land splashes and
 * removes the blob. Before Initialize, Update does nothing, and OnReuse returns a recycled blob to
 * that state.
 */
#include "game/abilities/HoneyBullet.h"

#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Damageable.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

std::uint32_t HoneyTargetLayers() { return engine::Layers::GetMask({"Enemy", "FrozenEnemies", "Boss"}); }

// While no hero is found the cache stays empty, so the search is repeated on the next call.
engine::SceneObject* TheHero(engine::Ref<engine::SceneObject>& cached) {
    if (!cached) cached = engine::FindWithTag("Player");
    return cached.Get();
}

bool IsHoneyTarget(const engine::Collider2D& c) { return c.CompareTag("Enemy") || c.CompareTag("Boss"); }

int SplashHoney(const HoneySplash& splash, std::vector<engine::Collider2D*>& scratch) {
    engine::Physics2D::OverlapCircleAll(splash.centre, splash.radius, HoneyTargetLayers(), scratch);
    int struck = 0;
    for (engine::Collider2D* c : scratch) {
        // The layers only narrow the search; the tag decides who is struck and how.
        if (!IsHoneyTarget(*c)) continue;
        const bool enemy = c->CompareTag("Enemy");
        Hit hit{.amount = splash.damage, .source = splash.source, .knockback = KnockbackFrom(*c, splash.centre, splash.knockback)};
        if (enemy) {
            // A flyer has no honey slow of its own and ignores that part of the hit.
            if (splash.slows) hit.status = StatusKind::HoneySlow;
            DealHit(*c, hit);
        } else {
            DealHitToEvery(*c, hit);
        }
        ++struck;
    }
    return struck;
}

// The lift points straight up in the world whatever the direction of the throw. From (0, 0) to (4,
// 0) with height 2, s = 0.5 gives (2, 2) and s = 0.25 about (1, 1.41).
Vec2 HoneyBullet::ArcPoint(Vec2 from, Vec2 to, float height, float s) {
    return from + (to - from) * s + Vec2{0, 1} * (height * std::sin(std::numbers::pi_v<float> * s));
}

float HoneyBullet::EstimateArcLength(Vec2 from, Vec2 to, float height, int segments) {
    if (segments < 1) segments = 1;
    float length = 0;
    Vec2 previous = from;
    for (int i = 1; i <= segments; ++i) {
        const Vec2 p = ArcPoint(from, to, height, static_cast<float>(i) / static_cast<float>(segments));
        length += Vec2::Distance(previous, p);
        previous = p;
    }
    return length;
}

void HoneyBullet::Initialize(engine::SceneObject* targetEnemy) {
    if (!targetEnemy) {
        engine::Destroy(&Object());
        return;
    }
    Initialize(targetEnemy->GetTransform().Position().xy());
}

void HoneyBullet::Initialize(Vec2 targetPos) {
    startPosition = GetTransform().Position().xy();
    targetPosition = targetPos;
    arcLength = EstimateArcLength(startPosition, targetPosition, arcHeight);
    t = 0;
    if (auto* ps = trail.Get()) ps->Play();
    initialized = true;
}

void HoneyBullet::OnReuse() {
    t = 0;
    arcLength = 0;
    initialized = false;
}

void HoneyBullet::Update() {
    if (!initialized) return;
    // A blob with no way to go (its target under it and no arc) lands at once.
    const float step = arcLength > 1e-5f ? speed / arcLength * engine::Time::deltaTime() : 1.0f;
    // An arc of 10 units at speed 5 takes 2 seconds, so a frame of 0.1 seconds adds 0.05. Speed is
    // an average, as t grows evenly even where the arc is steep. The clamp ends a long last step
    // on the target.
    t = engine::math::Clamp01(t + step);
    GetTransform().SetPosition(Vec3(ArcPoint(startPosition, targetPosition, arcHeight, t)));
    if (t >= 1) Land();
}

void HoneyBullet::Land() {
    // Cleared first, so that another Update before the blob is gone cannot land it twice.
    initialized = false;
    if (auto* ps = trail.Get()) ps->Stop();
    // The slow is left off, so this blob only hurts and pushes.
    SplashHoney({.centre = targetPosition, .radius = damageRadius, .damage = damage, .knockback = knockbackForce,
                 .source = &Object()},
                scratch_);
    SpawnTimedEffect(impactEffect, Vec3(targetPosition), kImpactSeconds);
    engine::Destroy(&Object());
}

}  // namespace game
