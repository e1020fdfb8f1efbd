/*
 * The zone creates a bug and gives it both ends of its leap in world coordinates. The bug waits
 * out its windUp in Start, then Update carries it along the line by the fraction progress_ and
 * removes it on landing. Its landing marker is a separate object, tied to the bug's life through
 * OnDestroy.
 */
#include "game/enemies/JumpingBugTrigger.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/HazardSupport.h"

namespace game {

void JumpingBugTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!hazards::IsHero(other) || !jumpingBugPrefab) return;
    const double now = engine::Time::timeAsDouble();
    // lastTriggerTime starts far in the past, so the first entry passes.
    if (now - lastTriggerTime < triggerCooldown) return;
    lastTriggerTime = now;
    const engine::Vec2 here = GetTransform().Position().xy();
    engine::SceneObject* bug = engine::Instantiate(jumpingBugPrefab, engine::Vec3(here + jumpFrom));
    if (!bug) return;
    if (auto* c = bug->GetComponent<JumpingBugController>()) {
        // Both ends must be set before the bug's Start runs, since it places the bug and the
        // marker from them.
        c->spawnPosition = here + jumpFrom;
        c->targetPosition = here + jumpTo;
    }
}

void JumpingBugController::Start() {
    GetTransform().SetPosition(engine::Vec3(spawnPosition));
    // Counted from Start, crouch included. The default leap is about 9.2 units, so 0.5 + 0.92
    // seconds fits within 2; a longer or slower one would be cut off before landing.
    engine::Destroy(&Object(), kLifetime);
    if (landingMarker) marker_ = engine::Instantiate(landingMarker, engine::Vec3(targetPosition));
    Invoke("StartMoving", windUp);
}

void JumpingBugController::StartMoving() { isMoving_ = true; }

void JumpingBugController::Update() {
    if (!isMoving_) return;
    const float distance = engine::Vec2::Distance(spawnPosition, targetPosition);
    // Dividing by the distance turns speed into a share of the path; a zero-length leap counts as
    // finished at once instead of dividing by zero.
    progress_ = distance > 0 ? std::min(1.0f, progress_ + moveSpeed * engine::Time::deltaTime() / distance) : 1.0f;
    // The sine is 0 at both ends and 1 halfway, so the bug rises by the full arcHeight mid-leap
    // and still lands on the target.
    const engine::Vec2 p = engine::Vec2::Lerp(spawnPosition, targetPosition, progress_) +
                           engine::Vec2{0, arcHeight * std::sin(std::numbers::pi_v<float> * progress_)};
    if (auto* body = GetComponent<engine::Body2D>()) body->MovePosition(p);
    else GetTransform().SetPosition(engine::Vec3(p));
    if (progress_ < 1) return;
    isMoving_ = false;
    hazards::SpawnTimed(landEffect, targetPosition, kLandEffectLifetime);
    engine::Destroy(&Object());
}

void JumpingBugController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (hasDealtDamage_ || !hazards::IsHero(other)) return;
    hasDealtDamage_ = true;
    hazards::HurtHero(other, damage, &Object());
}

// Covers landing and running out of lifetime alike, so the marker does not outlast its bug.
void JumpingBugController::OnDestroy() {
    if (engine::SceneObject* m = marker_.Get()) engine::Destroy(m);
}

}  // namespace game
