/*
 * Drives a cloud through a chain of routines: the fade-in sets active_ and starts the damage
 * ticks, and the end of the ticks may start the fade-out, which destroys the object. Update moves
 * the cloud alongside these routines, and subclasses shape it through the virtual hooks Centre,
 * Move, StartMovement and FadesWhenTicksEnd.
 */
#include "game/abilities/SmokeCloud.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Damageable.h"
#include "game/enemies/EnemyController.h"

namespace game {

void SmokeCloud::Start() {
    sprite_ = GetComponent<engine::render::SpriteRenderer>();
    StartRoutine(FadeInAndStartEffect());
}

void SmokeCloud::Update() {
    // The ticks normally stop at abilityDuration - 2, below this limit, so the cloud keeps moving
    // while it fades out.
    if (active_ && ticks < abilityDuration) Move(engine::Time::deltaTime());
}

engine::Vec2 SmokeCloud::Centre() const { return GetTransform().Position().xy(); }

void SmokeCloud::SetAlpha(float alpha) {
    if (auto* sr = sprite_.Get()) {
        engine::Color c = sr->GetColor();
        c.a = alpha;
        sr->SetColor(c);
    }
}

engine::Routine SmokeCloud::FadeInAndStartEffect() {
    float elapsed = 0;
    SetAlpha(0);
    while (elapsed < kFadeInDuration) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        SetAlpha(std::clamp(elapsed / kFadeInDuration, 0.0f, 1.0f));
    }
    active_ = true;
    StartRoutine(SmokeEffect());
    StartMovement();
}

engine::Routine SmokeCloud::SmokeEffect() {
    // With a duration of 15 the loop deals 13 ticks, at 0 to 12 s, and ends at 13 s after the last
    // wait. A duration of 2 or less deals none.
    while (static_cast<float>(ticks) < abilityDuration - 2) {
        DealDamage();
        ++ticks;
        co_await engine::Wait(1);
    }
    if (FadesWhenTicksEnd()) BeginFadeOut();
}

void SmokeCloud::DealDamage() {
    engine::Physics2D::OverlapCircleAll(Centre(), damageRadius, engine::Physics2D::kDefaultRaycastLayers, scratch_);
    for (engine::Collider2D* c : scratch_) {
        if (!c->CompareTag("Enemy")) continue;
        Damageable* d = FindDamageable(*c);
        // Skipping the dead before the hit means that a dead enemy after it was killed by this
        // tick, so no body is counted twice.
        if (!d || d->IsDead()) continue;
        DealHit(*c, {.amount = damagePerSecond, .source = &Object()});
        if (d->IsDead()) CheckAndTriggerStenchBang(c->Object());
    }
}

void SmokeCloud::CheckAndTriggerStenchBang(engine::SceneObject& enemy) {
    // Also keeps the modulo below from dividing by zero. With a value of 5, kills 5, 10 and 15
    // burst.
    if (stenchBangEvery <= 0) return;
    ++enemiesKilledInCloud;
    if (enemiesKilledInCloud % stenchBangEvery != 0) return;
    DealHit(enemy, {.source = &Object(), .status = StatusKind::StenchBang});
    engine::Log::Info(enemy.GetComponentInParent<EnemyController>() ? "StenchBang вызван у наземного врага!"
                                                                    : "StenchBang вызван у летающего врага!");
}

void SmokeCloud::BeginFadeOut() {
    // The flag lets the tick routine and a subclass both ask for the fade-out while only one
    // routine runs.
    if (fading_) return;
    fading_ = true;
    StartRoutine(FadeOutAndDestroy());
}

engine::Routine SmokeCloud::FadeOutAndDestroy() {
    float elapsed = 0;
    // A duration of zero skips the loop, so the division inside never sees it.
    while (elapsed < fadeOutDuration) {
        SetAlpha(1 - std::clamp(elapsed / fadeOutDuration, 0.0f, 1.0f));
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    SetAlpha(0);
    engine::Destroy(&Object());
}

}  // namespace game
