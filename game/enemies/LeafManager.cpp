/*
 * An endless routine creates the leaves, and each leaf then moves and removes itself, either on
 * touching the hero or when its lifetime ends.
 */
#include "game/enemies/LeafManager.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/HazardSupport.h"

namespace game {

void LeafManager::Start() { StartRoutine(Drop()); }

engine::Routine LeafManager::Drop() {
    for (;;) {
        if (leafPrefab) {
            const float x = engine::Random::Range(spawnXMin, spawnXMax);
            engine::Instantiate(leafPrefab, {x, spawnY, 0});
        }
        // Outside the check, so that a missing template still waits instead of looping without a
        // pause.
        co_await engine::Wait(spawnInterval);
    }
}

void Leaf::Start() {
    startX_ = GetTransform().Position().x;
    engine::Destroy(&Object(), lifetime);
}

// Without this a reused leaf would keep spent_ set and never hurt the hero.
void Leaf::OnReuse() {
    elapsed_ = 0;
    spent_ = false;
}

void Leaf::Update() {
    const float dt = engine::Time::deltaTime();
    elapsed_ += dt;
    engine::Vec3 p = GetTransform().Position();
    p.y -= fallSpeed * dt;
    // Measured from startX_ rather than added to the last x, so the sway cannot build up into a
    // sideways drift.
    p.x = startX_ + swayAmplitude * std::sin(elapsed_ * swayFrequency);
    GetTransform().SetPosition(p);
}

void Leaf::OnTriggerEnter2D(engine::Collider2D& other) {
    if (spent_ || !hazards::IsHero(other)) return;
    spent_ = true;
    hazards::HurtHero(other, damage, &Object());
    engine::Destroy(&Object());
}

}  // namespace game
