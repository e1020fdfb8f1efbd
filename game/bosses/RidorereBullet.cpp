/*
 * Moves a web ball through its transform and ends it by a single path: a touch or an expired life
 * leads to Burst, which hides the ball and starts LeaveWeb to place the web and destroy the
 * object. isInitialized and isDestroyed let aiming and bursting happen once per use, and OnReuse
 * clears both.
 */
#include "game/bosses/RidorereBullet.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/BossController.h"
#include "game/core/Damageable.h"

namespace game {

void RidorereBullet::Awake() {
    sprite_ = GetComponent<engine::render::SpriteRenderer>();
    collider_ = GetComponent<engine::Collider2D>();
    Begin();
}

void RidorereBullet::OnReuse() {
    isDestroyed = false;
    isInitialized = false;
    targetDirection = {1, 0};
    // Burst switched the sprite and the collider off, so a reused ball would stay invisible and
    // untouchable without this.
    if (auto* sr = sprite_.Get()) sr->SetEnabled(true);
    if (auto* c = collider_.Get()) c->SetEnabled(true);
    Begin();
}

void RidorereBullet::Begin() {
    lifeTime = engine::Random::Range(minLifeTime, maxLifeTime);
    startTime = engine::Time::time();
}

void RidorereBullet::Initialize(engine::Vec2 direction) {
    if (isInitialized) return;
    isInitialized = true;
    // A direction of almost no length becomes zero instead of being divided by its length; such a
    // ball hangs in place until its life ends.
    targetDirection = direction.Magnitude() < 0.00001f ? engine::Vec2{} : direction.Normalized();
    // Restarts the clock that Begin set, so the life counts from the launch.
    startTime = engine::Time::time();
    if (auto* trail = trailParticles.Get()) trail->Play();
}

void RidorereBullet::Update() {
    if (isDestroyed) return;
    engine::Transform& t = GetTransform();
    const engine::Vec2 step = targetDirection * (speed * engine::Time::deltaTime());
    t.SetPosition(t.Position() + engine::Vec3(step));
    if (engine::Time::time() - startTime >= lifeTime) Burst();
}

void RidorereBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isDestroyed) return;
    if (other.CompareTag("Player") || other.CompareTag("ShadowClone")) {
        DealHit(other.Object(), {.amount = damage, .source = &Object()});
        Burst();
    } else if (other.CompareTag("Obstacle")) {
        Burst();
    }
}

void RidorereBullet::Burst() {
    if (isDestroyed) return;
    // The object outlives the burst by kWebDelaySeconds, and this flag stops Update and
    // OnTriggerEnter2D meanwhile.
    isDestroyed = true;
    const engine::Vec3 at = GetTransform().Position();
    BossController::SpawnEffect(webSplashPrefab, at, kSplashSeconds);
    if (auto* sr = sprite_.Get()) sr->SetEnabled(false);
    if (auto* c = collider_.Get()) c->SetEnabled(false);
    // The trail's last puffs fade out before the ball is gone.
    if (auto* trail = trailParticles.Get()) trail->Stop();
    StartRoutine(LeaveWeb(at));
}

engine::Routine RidorereBullet::LeaveWeb(engine::Vec3 at) {
    co_await engine::Wait(kWebDelaySeconds);
    if (webPrefab) engine::Instantiate(webPrefab, at);
    engine::Destroy(&Object());
}

}  // namespace game
