/*
 * A routine in the manager calls Throw at intervals; Throw picks a random shot point and hands the
 * new rock its start and the hero's position at that moment. The rock then flies by itself towards
 * that fixed point, so the hero can step away. It ends in one of two ways, a direct hit or a
 * landing with area damage, and both pass through End.
 */
#include "game/enemies/RockBulletManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/HazardSupport.h"

namespace game {

void RockBulletManager::Start() {
    if (!hazards::FindHero())
        engine::Log::Error("Игрок не найден! Убедитесь, что у объекта игрока установлен тег 'Player'.");
    // Starts even without a hero, since Throw looks for one again on each turn.
    StartRoutine(Fire());
}

engine::Routine RockBulletManager::Fire() {
    for (;;) {
        // The wait comes first, so the first rock flies only after a full fireInterval.
        co_await engine::Wait(fireInterval);
        Throw();
    }
}

bool RockBulletManager::Throw() {
    engine::SceneObject* hero = hazards::FindHero();
    if (!hero) return false;  // no one to aim at: this turn is skipped
    engine::SceneObject* from = nullptr;
    // The upper bound has to be exclusive, as size() itself would index past the end. An empty
    // list leaves from null, which is caught below.
    if (!shotPoints.empty())
        from = shotPoints[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(shotPoints.size())))].Get();
    if (!rockPrefab || !from) {
        engine::Log::Warning("Пули или шот-поинты не назначены в RockBulletManager!");
        return false;
    }
    const engine::Vec2 start = from->GetTransform().Position().xy();
    engine::SceneObject* rock = engine::Instantiate(rockPrefab, engine::Vec3(start));
    if (!rock) return false;
    if (auto* bullet = rock->GetComponent<RockBullet>()) bullet->Initialize(start, hero->GetTransform().Position().xy());
    return true;
}

void RockBullet::Initialize(engine::Vec2 spawnPosition, engine::Vec2 playerPosition) {
    start_ = spawnPosition;
    target_ = playerPosition;
    GetTransform().SetPosition(engine::Vec3(start_));
    totalDistance_ = (target_ - start_).Magnitude();
    travelled_ = 0;
    // Until this is set, Update and the trigger callback ignore the rock.
    flying_ = true;
    if (landingMarker) marker_ = engine::Instantiate(landingMarker, engine::Vec3(target_));
}

void RockBullet::Update() {
    if (!flying_ || ended_) return;
    travelled_ += speed * engine::Time::deltaTime();
    // The clamp stops a long frame from carrying the rock past its target; at 4 of 8 units s is
    // 0.5, where the lift is greatest. A zero distance lands at once.
    const float s = totalDistance_ > 0 ? std::clamp(travelled_ / totalDistance_, 0.0f, 1.0f) : 1.0f;
    const engine::Vec2 ground = start_ + (target_ - start_) * s;
    const float lift = arcHeight * std::sin(std::numbers::pi_v<float> * s);
    GetTransform().SetPosition(engine::Vec3(ground + engine::Vec2{0, lift}));
    // The shadow follows the straight ground path while the rock itself is raised above it.
    if (engine::SceneObject* sh = shadow.Get()) sh->GetTransform().SetPosition(engine::Vec3(ground));
    if (travelled_ < totalDistance_) return;
    // A direct hit has already ended the flight, so the hero does not take both kinds of damage
    // from one rock.
    if (!hasHitPlayer_) hazards::HurtHeroesInCircle(target_, damageRadius, areaDamage, &Object());
    End();
}

void RockBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!flying_ || ended_ || hasHitPlayer_ || !hazards::IsHero(other)) return;
    hasHitPlayer_ = true;
    hazards::HurtHero(other, directDamage, &Object());
    End();
}

void RockBullet::End() {
    // Set first, so later updates or touches cannot end the same rock twice.
    ended_ = true;
    hazards::SpawnTimed(impactEffect, GetTransform().Position().xy(), kImpactLifetime);
    if (engine::SceneObject* m = marker_.Get()) engine::Destroy(m);
    engine::Destroy(&Object());
}

// Leaves a reused rock motionless until Initialize is called, and drops the reference to the
// previous flight's marker.
void RockBullet::OnReuse() {
    travelled_ = 0;
    flying_ = hasHitPlayer_ = ended_ = false;
    marker_.Reset();
}

// A rock still in flight when the level ends takes its marker with it.
void RockBullet::OnDestroy() {
    if (engine::SceneObject* m = marker_.Get()) engine::Destroy(m);
}

}  // namespace game
