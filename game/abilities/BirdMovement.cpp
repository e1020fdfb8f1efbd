/*
 * Flies one bird along a straight line and strikes or frightens what it passes. Initialize must
 * come first, since Update does nothing before it. Each frame then moves the bird, tests for hits
 * at the new position, spreads panic if the skill is active, and last checks for arrival.
 */
#include "game/abilities/BirdMovement.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/abilities/HoneyBullet.h"
#include "game/core/Damageable.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/enemies/EnemyController.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

void BirdMovement::Initialize(Vec2 start, Vec2 end) {
    startPosition = start;
    endPosition = end;
    GetTransform().SetPosition(Vec3(start));
    const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    damage = baseDamage;
    // The order matters: with both skills 10 doubles to 20 and then gains 5, making 25, where
    // adding first would give 30. The sum is fixed for this flight, so a skill taken on the way
    // changes the next bird's damage.
    if (stats && stats->IsSkillActive(SkillId::BirdScream)) damage *= 2;
    if (stats && stats->IsSkillActive(SkillId::BirdCouple)) damage += 5;
    if (stats && stats->IsSkillActive(SkillId::BirdMine)) StartRoutine(DropMine());
    // Face the way it flies (the sprite looks along +x).
    if (end.x < start.x) GetTransform().SetLocalScale({-1, 1, 1});
    isFlying = true;
    initialized_ = true;
}

engine::Routine BirdMovement::DropMine() {
    // With the summoner's default path, about 24.4 units at speed 5, a flight lasts some 4.9
    // seconds, so even the latest drop at 3 seconds falls within it.
    co_await engine::Wait(engine::Random::Range(kMineDropEarliest, kMineDropLatest));
    if (minePrefab) engine::Instantiate(minePrefab, Vec3(GetTransform().Position().xy()));
}

void BirdMovement::Update() {
    if (!initialized_ || !isFlying) return;
    const Vec2 here = Vec2::MoveTowards(GetTransform().Position().xy(), endPosition, speed * engine::Time::deltaTime());
    GetTransform().SetPosition(Vec3(here));
    HitTest(here);
    const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    // Asked anew each frame, unlike the damage: a scream skill taken in mid-flight spreads panic
    // at once.
    if (stats && stats->IsSkillActive(SkillId::BirdScream)) Scream(here);
    if (Vec2::Distance(here, endPosition) <= kArriveDistance) {
        isFlying = false;
        // Raised before the bird is destroyed, so listeners still find it in place.
        onReachedTarget.Invoke();
        engine::Destroy(&Object());
    }
}

void BirdMovement::HitTest(Vec2 here) {
    engine::Physics2D::OverlapCircleAll(here, kHitRadius, enemyLayer, scratch_);
    bool screamed = false;  // one cry a frame, however many it strikes
    for (engine::Collider2D* c : scratch_) {
        // Walls and the like on these layers are not enemies; a collider is struck once.
        if (damagedEnemies_.contains(c) || !FindDamageable(*c)) continue;
        // Remembered before the hit is dealt, so the overlap on the following frames doesn't
        // strike this collider again.
        damagedEnemies_.insert(c);
        DealHitToEvery(*c, {.amount = damage, .source = &Object(), .knockback = KnockbackFrom(*c, here, knockbackForce)});
        SpawnTimedEffect(hitEffect, c->GetTransform().Position(), kHitEffectSeconds);
        if (auto* sound = screamSound.Get(); sound && sound->clip && !screamed) {
            sound->PlayOneShot(sound->clip);
            screamed = true;
        }
    }
}

void BirdMovement::Scream(Vec2 here) {
    const float now = engine::Time::time();
    engine::Physics2D::OverlapCircleAll(here, panicRadius, enemyLayer, scratch_);
    for (engine::Collider2D* c : scratch_) {
        // Only ground enemies run; flyers and bosses have no such fear.
        if (!c->Object().GetComponent<EnemyController>()) continue;
        // The cooldown is kept per collider: one panicked at 10.0 s is passed over until 12.0 s,
        // while its neighbours can still be frightened.
        if (const auto it = lastPanicTime_.find(c); it != lastPanicTime_.end() && now - it->second < panicCooldown) continue;
        lastPanicTime_[c] = now;
        DealHit(*c, {.source = &Object(), .status = StatusKind::Panic});
    }
}

}  // namespace game
