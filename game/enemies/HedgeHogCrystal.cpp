/*
 * A hit enters through TakeHit, loses HP in TakeDamage and starts a flash; once HP is used up,
 * Break puts an effect object in the rock's place and removes the rock. From then on the effect
 * works alone: its Start sets three timers, by default at 0.25, 0.3 and 0.6 seconds, so its own
 * removal comes after both spawns.
 */
#include "game/enemies/HedgeHogCrystal.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void HedgeHogCrystal::Awake() {
    // Replaces any value set on currentHP beforehand, so maxHP alone decides how much the rock
    // takes: at 40, four hits of 10 break it.
    currentHP = maxHP;
    if (!spriteRenderer.Get()) spriteRenderer = GetComponent<engine::render::SpriteRenderer>();
    if (!spriteRenderer.Get()) engine::Log::Warning("Renderer not found on the object!");
}

bool HedgeHogCrystal::TakeHit(const Hit& hit) {
    if (isDestroyed) return false;
    TakeDamage(hit.amount);
    return true;
}

void HedgeHogCrystal::TakeDamage(int damage) {
    if (isDestroyed) return;
    currentHP -= damage;
    StartRoutine(Flash());
    if (currentHP <= 0) Break();
}

engine::Routine HedgeHogCrystal::Flash() {
    // The renderer is looked up again after the wait, because it may have gone in the meantime.
    if (auto* sr = spriteRenderer.Get()) sr->SetMaterial(flashMaterial);
    co_await engine::Wait(damageFlashDuration);
    if (auto* sr = spriteRenderer.Get()) sr->SetMaterial(defaultMaterial);
}

void HedgeHogCrystal::Break() {
    // Set before anything is spawned, so a further hit is turned away by the checks above and
    // cannot bring a second effect.
    isDestroyed = true;
    if (destructionEffectPrefab) engine::Instantiate(destructionEffectPrefab, GetTransform().Position());
    engine::Destroy(&Object());
}

void DestructionEffect::Start() {
    Invoke("SpawnHedgeHog", hedgehogAt);
    Invoke("SpawnCrystals", crystalsAt);
    Invoke("DestroyEffect", endAt);
}

void DestructionEffect::SpawnHedgeHog() {
    if (!hedgehogPrefab) {
        engine::Log::Error("DestructionEffect: no hedgehog template.");
        return;
    }
    engine::Instantiate(hedgehogPrefab, GetTransform().Position());
    engine::Log::Info("HedgeHog spawned!");
}

void DestructionEffect::SpawnCrystals() {
    if (!crystalPrefab) {
        engine::Log::Error("DestructionEffect: no crystal template.");
        return;
    }
    const engine::Vec3 here = GetTransform().Position();
    for (int i = 0; i < crystalsToSpawn; ++i) {
        // A point in the unit circle scaled by spawnRadius, so crystals land at most 2 units away
        // by default, at the effect's own depth.
        const engine::Vec2 offset = engine::Random::InsideUnitCircle() * spawnRadius;
        engine::Instantiate(crystalPrefab, {here.x + offset.x, here.y + offset.y, here.z});
    }
    engine::Log::Info(std::to_string(crystalsToSpawn) + " crystals spawned!");
}

void DestructionEffect::DestroyEffect() { engine::Destroy(&Object()); }

}  // namespace game
