/*
 * Expands a ring that hits what it touches, then fades it away. While growing, Update resizes the
 * ring, then CheckForHits queries that same radius and passes new colliders to the damage methods,
 * which share StrikeOn. Setting isFading stops Update, and the routine takes over until the object
 * is destroyed.
 */
#include "game/abilities/WaveAttack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/abilities/StrikeEffects.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

// In the default rounding mode 2.5 gives 2 and 3.5 gives 4; 0.4 rounds to 0 and is lifted to 1.
int WaveAttack::StrikeDamage() const { return std::max(1, static_cast<int>(std::nearbyint(damage))); }

void WaveAttack::Start() {
    SetRadius(0);
    for (engine::render::SpriteRenderer* sr : GetComponentsInChildren<engine::render::SpriteRenderer>(true))
        renderers_.push_back({sr, sr->GetColor()});
}

void WaveAttack::SetRadius(float radius) {
    currentRadius = radius;
    GetTransform().SetLocalScale({radius, radius, 1});
}

void WaveAttack::Update() {
    if (isFading) return;
    elapsed += engine::Time::deltaTime();
    // Halfway through a 0.5 s growth to 11, the radius is 5.5. With no duration the ring is full
    // size at once and still gets one hit check.
    const float t = duration > 0 ? engine::math::Clamp01(elapsed / duration) : 1;
    SetRadius(maxRadius * t);
    CheckForHits();
    if (t >= 1) {
        // Set before the routine starts, so the next Update cannot start a second one.
        isFading = true;
        StartRoutine(FadeOutAndDestroy());
    }
}

void WaveAttack::CheckForHits() {
    const Vec2 centre = GetTransform().Position().xy();
    engine::Physics2D::OverlapCircleAll(centre, currentRadius, enemyLayer | bossLayer, scratch_);
    for (engine::Collider2D* c : scratch_) {
        // Recorded on first contact, so a collider that stays inside the growing ring is skipped
        // in later frames.
        if (!hitColliders_.Insert(c->Serial())) continue;
        // An enemy that also lies on a boss layer is struck as an enemy.
        if (IsInLayer(c->Layer(), enemyLayer))
            DealDamageToEnemy(*c);
        else if (IsInLayer(c->Layer(), bossLayer))
            DealDamageToBoss(*c);
        SpawnHitEffect(*c);
    }
}

Hit WaveAttack::StrikeOn(const engine::Collider2D& target) {
    return {.amount = StrikeDamage(),
            .source = &Object(),
            .knockback = KnockbackFrom(target, GetTransform().Position().xy(), knockbackForce)};
}

void WaveAttack::DealDamageToEnemy(engine::Collider2D& target) {
    if (!DealHit(target, StrikeOn(target))) engine::Log::Warning("Попадание по врагу, но не найден EnemyController/FlyEnemy.");
}

// An object may carry several boss controllers (one per phase kind): each takes the ring.
void WaveAttack::DealDamageToBoss(engine::Collider2D& target) { DealHitToEvery(target, StrikeOn(target)); }

void WaveAttack::SpawnHitEffect(engine::Collider2D& target) {
    SpawnEffectAtNearestPoint(hitEffect, target, GetTransform().Position().xy(), kHitEffectLifetime);
}


engine::Routine WaveAttack::FadeOutAndDestroy() {
    // With the defaults this is 11 / 0.5 = 22 units per second. A negative multiplier counts as 0,
    // so the ring never shrinks.
    const float fadeGrowth = continueGrowWhileFading ? GrowthSpeed() * std::max(0.0f, fadeGrowthSpeedMultiplier) : 0;
    // One step per frame, from the frame after growth ended.
    for (float fadeTime = 0; fadeTime < fadeOutDuration;) {
        co_await engine::NextFrame();
        const float dt = engine::Time::deltaTime();
        fadeTime += dt;
        const float k = fadeOutDuration > 0 ? engine::math::Clamp01(fadeTime / fadeOutDuration) : 1;
        if (fadeGrowth > 0) SetRadius(currentRadius + fadeGrowth * dt);
        for (const Faded& f : renderers_) {
            if (engine::render::SpriteRenderer* sr = f.renderer.Get()) {
                // Scaled from the stored colour, since scaling the current one would compound
                // every frame: a base alpha of 0.8 at k = 0.5 gives 0.4.
                engine::Color c = f.baseColor;
                c.a *= 1 - k;
                sr->SetColor(c);
            }
        }
    }
    engine::Destroy(&Object());
}

}  // namespace game
