/*
 * A single countdown switches the hedgehog between resting and rolling: Update runs the timer, and
 * FixedUpdate turns the current state into a velocity. Collision and trigger callbacks do nothing
 * at rest; while rolling they lead to Bump, which deals the damage and reverses the direction. The
 * callbacks change only rollingDirection_, so a bounce shows in the velocity at the next
 * FixedUpdate.
 */
#include "game/enemies/HedgehogController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Damageable.h"
#include "game/enemies/HazardSupport.h"

namespace game {

namespace {
// Falls back to the other collider's position when the collision reports no contact points.
engine::Vec2 ContactPoint(const engine::Collision2D& c) {
    return c.ContactCount() > 0 ? c.GetContact(0).point : c.OtherCollider().GetTransform().Position().xy();
}
}  // namespace

void HedgehogController::Awake() {
    body_ = GetComponent<engine::Body2D>();
    animator_ = GetComponent<engine::render::Animator>();
    sprite_ = GetComponent<engine::render::SpriteRenderer>();
    if (!body_.Get()) engine::Log::Error("HedgehogController: no physics body.");
    if (!animator_.Get()) engine::Log::Error("HedgehogController: no animator.");
    if (!sprite_.Get()) engine::Log::Error("HedgehogController: no sprite.");
    // Starts the first rest with a full idleDuration. Missing components were only logged above,
    // so every later use checks for null.
    Rest();
}

void HedgehogController::Rest() {
    isRolling_ = false;
    stateTimer_ = idleDuration;
    if (auto* a = animator_.Get()) a->SetBool("isRolling", false);
}

void HedgehogController::Roll(engine::Vec2 direction) {
    isRolling_ = true;
    stateTimer_ = rollingDuration;
    // Normalizing keeps the speed at rollingSpeed whatever the input length: (0.3, 0.4) becomes
    // (0.6, 0.8), a velocity of (3, 4) at speed 5. A vector too short to normalize becomes zero,
    // and the hedgehog then rolls on the spot.
    rollingDirection_ = direction.Magnitude() > 0.00001f ? direction.Normalized() : engine::Vec2{};
    if (auto* a = animator_.Get()) a->SetBool("isRolling", true);
}

void HedgehogController::Update() {
    stateTimer_ -= engine::Time::deltaTime();
    if (stateTimer_ > 0) return;
    if (isRolling_) Rest();
    else Roll({engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)});
}

void HedgehogController::FixedUpdate() {
    auto* body = body_.Get();
    if (!body) return;
    if (!isRolling_) {
        // Written on every step, so a push from something else does not leave it sliding while it
        // rests.
        body->SetVelocity({});
        return;
    }
    body->SetVelocity(rollingDirection_ * rollingSpeed);
    // A purely vertical roll leaves the sprite facing as it was.
    if (auto* sr = sprite_.Get(); sr && rollingDirection_.x != 0) sr->SetFlipX(rollingDirection_.x < 0);
}

void HedgehogController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!isRolling_) return;
    engine::Collider2D& other = collision.Collider();
    // A plain obstacle has nothing to hurt and only turns it round; an obstacle with a Damageable
    // goes on to Bump, where the tags decide.
    if (!FindDamageable(other) && other.CompareTag("Obstacle")) {
        rollingDirection_ = rollingDirection_ * -1.0f;
        return;
    }
    Bump(other, ContactPoint(collision));
}

// Pressed against something for more than a step: it is hurt again once the cooldown allows.
void HedgehogController::OnCollisionStay2D(const engine::Collision2D& collision) {
    if (isRolling_) Bump(collision.Collider(), ContactPoint(collision));
}

void HedgehogController::OnTriggerEnter2D(engine::Collider2D& other) {
    // A trigger gives no contact point, so the hit effect appears at the hedgehog's own position.
    if (isRolling_) Bump(other, GetTransform().Position().xy());
}
void HedgehogController::OnTriggerStay2D(engine::Collider2D& other) {
    if (isRolling_) Bump(other, GetTransform().Position().xy());
}

void HedgehogController::Bump(engine::Collider2D& other, engine::Vec2 at) {
    engine::SceneObject& who = other.Object();
    // The tags are checked before the lookup: something damageable that is neither enemy nor hero
    // is not hurt and does not turn the hedgehog.
    const bool mayHurt = who.CompareTag("Enemy") || who.CompareTag("Player") || other.CompareTag("Enemy") ||
                         hazards::IsHero(other);
    Damageable* target = mayHurt ? FindDamageable(other) : nullptr;
    if (!target || target->IsDead()) return;
    const std::uint64_t id = who.InstanceId();
    const double now = engine::Time::timeAsDouble();
    // Forget whoever may be hurt again; what is left is still cooling down.
    std::erase_if(damageTimestamps_, [&](const auto& e) { return now - e.second >= damageCooldown; });
    // Anyone still listed is cooling down, and returning here skips the bounce too; otherwise a
    // lasting touch would flip the direction on every step. With a cooldown of 1, someone hurt at
    // 10.0 is ignored at 10.5 and can be hurt again from 11.0.
    for (const auto& e : damageTimestamps_)
        if (e.first == id) return;
    target->TakeHit(Hit{.amount = damage, .source = &Object()});
    // Recorded whatever TakeHit returned, so a refused hit also starts the cooldown and the
    // bounce.
    damageTimestamps_.emplace_back(id, now);
    hazards::SpawnTimed(hitEffect, at, kHitEffectLifetime);
    rollingDirection_ = rollingDirection_ * -1.0f;
}

}  // namespace game
