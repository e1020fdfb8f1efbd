/*
 * Aims a shot once, at its start, then flies it straight until it strikes something or fades out.
 * Start caches the sprite, loads damage and speed from the stats store, searches for a target and
 * turns on hasTarget, without which Update does nothing. Update moves the shot and begins the fade
 * once, guarded by fading_; OnTriggerEnter2D filters contacts and passes one to Hit, guarded by
 * spent_. Hit rolls the damage, deals it, runs the skills and tells the gun, then destroys the
 * shot.
 */
#include "game/abilities/BulletController.h"

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/abilities/FireBall.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/core/Damageable.h"
#include "game/skills/AbilitySkill.h"
#include "game/skills/VampirismSkill.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

// Half to even, on the single-precision product.
int RoundHalfEven(float x) { return static_cast<int>(std::nearbyint(x)); }

// The target search's list, one for every shot: a search ends before the next begins, so the
// list only grows to the largest crowd any shot has looked at, not once more for each pooled
// shot as the swarm closes in.
std::vector<engine::Collider2D*>& TargetScratch() {
    static std::vector<engine::Collider2D*> list;
    return list;
}

// The range test comes first because shifting a 32-bit value by a negative count or by 32 and more
// is undefined. Layer 3 gives bit 8, so a mask of 12 contains it and a mask of 4 does not.
bool OnMask(int layer, std::uint32_t mask) { return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0; }

void SpawnEffect(const engine::ObjectTemplate& effect, Vec3 at, float angle, float lifetime) {
    if (!effect) return;
    if (engine::SceneObject* o = engine::Instantiate(effect, at, angle)) engine::Destroy(o, lifetime);
}

}  // namespace

void BulletController::Awake() {
    // Captured before Start can apply the damage skill's scale and tint; taken later, OnReuse
    // would restore the altered look.
    builtScale_ = GetTransform().LocalScale();
    if (auto* sr = GetComponent<engine::render::SpriteRenderer>()) builtColor_ = sr->GetColor();
}

void BulletController::OnReuse() {
    GetTransform().SetLocalScale(builtScale_);
    if (auto* sr = GetComponent<engine::render::SpriteRenderer>()) sr->SetColor(builtColor_);
    // Per-flight state must go too: a stale hasTarget would let Update fly the old direction, a
    // stale fading_ would block the next fade, and a stale spent_ would make the shot ignore every
    // contact.
    target.Reset();
    hasTarget = false;
    fading_ = false;
    spent_ = false;
}

void BulletController::Start() {
    startPoint = GetTransform().Position();
    startTime = engine::Time::time();
    rb = GetComponent<engine::Body2D>();
    spriteRenderer = GetComponent<engine::render::SpriteRenderer>();
    if (!spriteRenderer) engine::Log::Error("BulletController: no SpriteRenderer on the bullet.");

    // Comes after the sprite is cached, since the damage skill's tint is applied through
    // spriteRenderer. Without a stats store the shot keeps the damage and speed it already has.
    SetBulletProperties();
    if (const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance()) speed = stats->GetBulletSpeed();

    FindNearestEnemy();
    // With nothing in range there is no direction to fly, so the shot is removed; hasTarget is
    // still false and Update leaves it in place.
    if (!target) {
        engine::Destroy(&Object());
        return;
    }
    // The rotation has to be read here, before the first Move overwrites it with the travel angle.
    // A target straight to the right and a spawn angle of 30 degrees give a direction of about
    // (0.87, 0.5).
    const Vec2 aim = (target->GetTransform().Position() - GetTransform().Position()).xy().Normalized();
    // The spawn angle carries the spread offset, so it turns the aimed direction.
    direction = Vec3(engine::math::Rotate(aim, GetTransform().Rotation()));
    hasTarget = true;
}

void BulletController::SetBulletProperties() {
    const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    if (stats) {
        const auto [b5, b7] = stats->GetDamageValues();
        // A multiplier of zero or less counts as 1. With a pair of 5 and 7 and a multiplier of
        // 1.5, the products 7.5 and 10.5 round to even, giving 8 and 10.
        const float m = stats->damageMultiplier <= 0 ? 1.0f : stats->damageMultiplier;
        // The multiplier is already inside the store's pair; the bullet applies it again.
        minDamage = RoundHalfEven(static_cast<float>(b5) * m);
        maxDamage = RoundHalfEven(static_cast<float>(b7) * m);
    }
    SanitizeDamageRange("SetBulletProperties initial");
    if (stats && stats->isDamageSkillActive) {
        GetTransform().SetLocalScale({kDamageSkillScale, kDamageSkillScale, kDamageSkillScale});
        if (auto* sr = spriteRenderer.Get()) sr->SetColor({1, 0.8f, 0.8f, 1});
    }
}

void BulletController::SanitizeDamageRange(std::string_view context) {
    const int oldMin = minDamage, oldMax = maxDamage;
    // The minimum is raised first so that the maximum is compared with the corrected value: a
    // range of -2 to 0 becomes 1 to 1.
    if (minDamage <= 0) minDamage = 1;
    if (maxDamage < minDamage) maxDamage = minDamage;
    if (debugDamageClamp && (oldMin != minDamage || oldMax != maxDamage)) {
        engine::Log::Warning("[DAMAGE-CLAMP][" + std::string(context) + "] clamped damage: min " + std::to_string(oldMin) +
                             "->" + std::to_string(minDamage) + ", max " + std::to_string(oldMax) + "->" +
                             std::to_string(maxDamage));
    }
}

// Integer division sets the spare room: a crowd of 40 reserves 50 places, a crowd of 3 just 3.
// Reserving never shrinks the list, so a smaller crowd later costs nothing.
void BulletController::ReserveTargetSearch(int crowd) {
    // And a quarter again for the dying, still in the field while they wait out their removal.
    if (crowd > 0) TargetScratch().reserve(static_cast<size_t>(crowd + crowd / 4));
}

void BulletController::FindNearestEnemy() {
    const Vec3 from = GetTransform().Position();
    std::vector<engine::Collider2D*>& found = TargetScratch();
    engine::Physics2D::OverlapCircleAll(from.xy(), maxDistance, enemyLayer | destructibleLayer | bossLayer, found);
    engine::SceneObject* best = nullptr;
    float bestDistance = 0;
    for (engine::Collider2D* c : found) {
        // Ranking uses the object's position, not the collider's edge. On equal distances the
        // first one found stays, and an empty list leaves target null, which Start checks.
        const float d = Vec3::Distance(from, c->GetTransform().Position());
        if (!best || d < bestDistance) {
            best = &c->Object();
            bestDistance = d;
        }
    }
    target = best;
}

void BulletController::Move() {
    engine::Transform& t = GetTransform();
    t.SetPosition(t.Position() + direction * (speed * engine::Time::deltaTime()));
    t.SetRotation(std::atan2(direction.y, direction.x) * engine::math::Rad2Deg);
}

void BulletController::Update() {
    if (!hasTarget) return;
    Move();
    // Placed after Move so a fading shot keeps flying, and before the limits so that a second fade
    // routine is not started each frame.
    if (fading_) return;
    // Whichever limit is reached first wins. With maxDistance 10 and lifeTime 3, a shot at speed
    // 10 fades after one second by distance, while one at speed 2 fades after three seconds, about
    // 6 units out.
    const bool farEnough = Vec3::Distance(GetTransform().Position(), startPoint) >= maxDistance;
    const bool oldEnough = engine::Time::time() - startTime >= lifeTime;
    if (farEnough || oldEnough) {
        fading_ = true;
        StartRoutine(FadeOutAndDestroy(kFadeDuration));
    }
}

engine::Routine BulletController::FadeOutAndDestroy(float duration) {
    engine::render::SpriteRenderer* sr = spriteRenderer.Get();
    if (!sr) {
        engine::Destroy(&Object());
        co_return;
    }
    const engine::Color start = sr->GetColor();
    float elapsed = 0;
    while (elapsed < duration) {
        engine::Color c = start;
        // Scales the starting alpha, so a sprite that was already translucent fades from its own
        // level: 0.125 seconds into a 0.5 second fade, 75% of it is left.
        c.a = start.a * (1 - elapsed / duration);
        sr->SetColor(c);
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    // The loop ends without drawing the last step, so full transparency is set here; a duration of
    // zero comes straight to this point.
    engine::Color c = start;
    c.a = 0;
    sr->SetColor(c);
    engine::Destroy(&Object());
}

int BulletController::RollDamage(bool& critical) {
    // The range is public and may have changed since Start, so it is clamped again before the
    // roll. The upper bound passed to Range is exclusive, hence the + 1 that lets maxDamage itself
    // come up.
    SanitizeDamageRange("OnHit pre-roll");
    int damage = std::max(1, engine::Random::Range(minDamage, maxDamage + 1));
    critical = false;
    const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    if (stats && stats->IsCriticalDamageSkillActive()) {
        // One in N: a chance of 4 rolls 1 to 4 and a 1 is critical. Testing for INT_MAX first also
        // keeps chance + 1 from overflowing.
        const int chance = stats->criticalHitChance;
        // The largest integer stands for "never".
        if (chance != INT_MAX && engine::Random::Range(1, chance + 1) == 1) {
            critical = true;
            damage = std::max(1, RoundHalfEven(stats->criticalDamageMultiplier * static_cast<float>(damage)));
            engine::Log::Info("Критический удар! Нанесено урона: " + std::to_string(damage));
        }
    }
    return damage;
}

void BulletController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (spent_) return;
    const int layer = other.Layer();
    const bool isEnemy = other.CompareTag("Enemy") || OnMask(layer, enemyLayer);
    const bool isDestructible = other.CompareTag("Destructible") || OnMask(layer, destructibleLayer);
    const bool isBoss = other.CompareTag("Boss") || OnMask(layer, bossLayer);
    if (!isEnemy && !isDestructible && !isBoss) return;  // walls and the like: fly on
    Hit(other);
}

void BulletController::Hit(engine::Collider2D& other) {
    // Set before any damage or callback runs, so a contact arriving during the hit cannot deal a
    // second one.
    spent_ = true;
    const Vec3 here = GetTransform().Position();
    SpawnEffect(hitEffect, here, engine::Random::Range(0.0f, 360.0f), kHitEffectLifetime);

    bool critical = false;
    const int damage = RollDamage(critical);
    if (critical) SpawnEffect(critEffect, here, 0, kCritEffectLifetime);

    engine::SceneObject& struck = other.Object();
    const Vec2 push = (struck.GetTransform().Position() - here).xy().Normalized();
    // Every damageable on the struck object: one carrying two boss controllers feels both.
    DealHitToEvery(other, {.amount = damage, .critical = critical, .source = &Object(), .knockback = push * knockbackForce});

    if (PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance()) {
        // Healing follows the rolled damage, not the health actually lost. Damage 5 gives 2.5,
        // rounded to even as 2; damage 1 gives 0.5, which rounds to 0 and is lifted to 1.
        if (stats->vampirismSkill() && stats->vampirismSkill()->IsActive())
            stats->RestoreHealth(std::max(1, RoundHalfEven(static_cast<float>(damage) * kVampirismShare)));
        if (stats->mintSkill() && stats->mintSkill()->IsActive() && engine::Random::Range(1, kMintFreezeChance + 1) == 1)
            MintFreeze(struck);
        if (stats->IsRicochetSkillActive()) RicochetBullet(struck.GetTransform().Position());
    }

    if (FireBall* g = gun.Get()) g->onBulletHit.Invoke(here, damage, critical);
    engine::Destroy(&Object());
}

void BulletController::MintFreeze(engine::SceneObject& struck) {
    // A separate hit carrying only the freeze status, with no amount or knockback set, after the
    // damage has been dealt.
    DealHit(struck, {.source = &Object(), .status = StatusKind::MintFreeze});
}

void BulletController::RicochetBullet(Vec3 hitPosition) {
    if (!ricochetBulletPrefab) return;
    for (int i = 0; i < kRicochetCount; ++i) engine::Instantiate(ricochetBulletPrefab, hitPosition, 0);
}

}  // namespace game
