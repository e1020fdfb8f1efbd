/*
 * Keeps a swarm at constant speed by rewriting its velocity in each physics step, so a bounce only
 * has to change moveDirection, while both trigger callbacks share Sting for the damage.
 */
#include "game/bosses/RidorereBugFlow.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/bosses/RidorereMoves.h"
#include "game/core/Damageable.h"

namespace game {

void RidorereBugFlow::Awake() {
    body_ = GetComponent<engine::Body2D>();
    moveDirection = RandomHeading();
}

void RidorereBugFlow::FixedUpdate() {
    if (auto* b = body_.Get()) b->SetVelocity(moveDirection * moveSpeed);
}

void RidorereBugFlow::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.Object().CompareTag("Obstacle") || collision.ContactCount() == 0) return;
    moveDirection = BounceOff(moveDirection, collision.GetContact(0).normal);
}

void RidorereBugFlow::Sting(engine::Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    const float now = engine::Time::time();
    if (now - lastDamageTime < damageCooldown) return;
    // Only a hit that lands starts the cooldown; after a refused one the next trigger call tries
    // again.
    if (DealHit(other.Object(), {.amount = damage, .source = &Object()})) lastDamageTime = now;
}

}  // namespace game
