/*
 * Releases drifting clouds on a timer and takes each one through its life: fade in, drift and
 * bounce, then either expire or stick to the hero. Both endings go through one fade-out routine
 * that destroys the object. The fades work on the alpha of the particle system's start colour, and
 * without a particle system a spore neither moves nor reacts. Once isAttachedToPlayer_ or
 * isDestroyed_ is set, drifting and trigger handling stop, so a spore gets a single ending.
 */
#include "game/enemies/SporesManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/enemies/HazardSupport.h"
#include "game/levels/ScreenOverlay.h"
#include "game/player/PlayerMovement.h"

namespace game {

void SporesManager::Start() { StartRoutine(Run()); }

engine::Routine SporesManager::Run() {
    co_await engine::Wait(initialDelay);
    for (;;) {
        Release();
        co_await engine::Wait(spawnInterval);
    }
}

bool SporesManager::Release() {
    engine::SceneObject* at = spawnPoint.Get();
    engine::Collider2D* bounds = movementBounds.Get();
    // Run ignores the result, so a failed release is simply tried again after the next
    // spawnInterval.
    if (!sporePrefab || !at || !bounds) {
        engine::Log::Warning("SporesManager: a spore template, a spawn point and movement bounds are needed.");
        return false;
    }
    engine::SceneObject* o = engine::Instantiate(sporePrefab, at->GetTransform().Position());
    if (!o) return false;
    // Degrees drawn and taken as radians: any direction is as likely as another either way.
    const float r = engine::Random::Range(0.0f, 360.0f);
    if (auto* spore = o->GetComponent<Spore>()) spore->Initialize({std::cos(r), std::sin(r)}, bounds);
    return true;
}

void Spore::Awake() {
    if (!particles.Get()) particles = GetComponent<engine::render::ParticleSystem>();
    if (!particles.Get()) {
        engine::Log::Warning("Particle System не найден на объекте споры!");
        return;
    }
    // Read before FadeIn starts, because its first step sets the alpha to 0; this value is the
    // level the fade climbs back to.
    baseAlpha_ = particles.Get()->startColor.a;
    StartRoutine(FadeIn());
}

void Spore::SetAlpha(float a) {
    if (auto* ps = particles.Get()) ps->startColor.a = a;
}

engine::Routine Spore::FadeIn() {
    for (float t = 0; t < fadeDuration; t += engine::Time::deltaTime()) {
        // With a base alpha of 0.8 and a fade of 1 s, t = 0.5 gives 0.4. A fadeDuration of 0 skips
        // the loop, so nothing is divided by zero.
        SetAlpha(baseAlpha_ * std::clamp(t / fadeDuration, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
    SetAlpha(baseAlpha_);
}

void Spore::Initialize(engine::Vec2 initialDirection, engine::Collider2D* bounds) {
    // A direction too short to normalize becomes zero, and the spore then stays where it was
    // released.
    direction_ = initialDirection.Magnitude() > 0.00001f ? initialDirection.Normalized() : engine::Vec2{};
    bounds_ = bounds;
    if (auto* ps = particles.Get()) ps->startRotation = std::atan2(direction_.y, direction_.x);
}

void Spore::Update() {
    if (!particles.Get() || isAttachedToPlayer_ || isDestroyed_) return;
    const float dt = engine::Time::deltaTime();
    age_ += dt;
    if (age_ >= lifetime) {
        isDestroyed_ = true;
        StartRoutine(FadeOutAndRemove(0));
        return;
    }
    engine::Vec3 p = GetTransform().Position();
    p.x += direction_.x * speed * dt;
    p.y += direction_.y * speed * dt;
    GetTransform().SetPosition(p);
    if (const engine::Collider2D* b = bounds_.Get()) {
        const engine::Bounds2D box = b->Bounds();
        // Turns only when outside and still heading outwards. With the edge at 10, a spore at
        // 10.03 moving right turns left; if it is still outside on the next frame it keeps that
        // heading instead of flipping back and sticking to the edge.
        if ((p.x < box.min.x && direction_.x < 0) || (p.x > box.max.x && direction_.x > 0)) direction_.x = -direction_.x;
        if ((p.y < box.min.y && direction_.y < 0) || (p.y > box.max.y && direction_.y > 0)) direction_.y = -direction_.y;
    }
}

void Spore::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!particles.Get() || isAttachedToPlayer_ || isDestroyed_ || !hazards::IsHero(other)) return;
    engine::SceneObject& hero = other.Object();
    auto* movement = hero.GetComponent<PlayerMovement>();
    if (!movement) return;
    movement->ApplyInvertedControl();
    isAttachedToPlayer_ = true;
    // Riding on the hero: no longer a body of its own.
    if (auto* body = GetComponent<engine::Body2D>()) body->SetSimulated(false);
    GetTransform().SetParent(&hero.GetTransform(), false);
    GetTransform().SetLocalPosition({0, 0, 0});
    if (auto* veil = engine::FindObjectOfType<ScreenOverlay>()) veil->ActivateOverlay(attachedDuration);
    StartRoutine(FadeOutAndRemove(attachedDuration));
}

engine::Routine Spore::FadeOutAndRemove(float after) {
    if (after > 0) co_await engine::Wait(after);
    isDestroyed_ = true;
    // Starts from the alpha of this moment rather than baseAlpha_, so the fade begins without a
    // jump.
    const float from = particles.Get() ? particles.Get()->startColor.a : 0.0f;
    for (float t = 0; t < fadeDuration; t += engine::Time::deltaTime()) {
        SetAlpha(from * (1 - std::clamp(t / fadeDuration, 0.0f, 1.0f)));
        co_await engine::NextFrame();
    }
    SetAlpha(0);
    engine::Destroy(&Object());
}

}  // namespace game
