#pragma once
// The crystal rock: a destructible (tag and layer "Destructible") that the hero's bullets,
// claws and spears break. Each hit flashes it; the hit that brings it to 0 or below breaks it,
// once: the destruction effect takes its place, scatters crystalsToSpawn experience crystals
// within spawnRadius and lets out a hedgehog (see HedgehogController). Later hits do nothing.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "game/core/Damageable.h"

namespace engine::render {
class SpriteRenderer;
}

namespace game {

class HedgeHogCrystal : public engine::Component, public Damageable {
public:
    int maxHP = 40;
    int currentHP = 40;
    bool isDestroyed = false;
    engine::ObjectTemplate destructionEffectPrefab;
    engine::render::Material defaultMaterial, flashMaterial;
    engine::Ref<engine::render::SpriteRenderer> spriteRenderer;  // own
    float damageFlashDuration = 0.1f;  // seconds

    void Awake() override;
    void TakeDamage(int damage);
    bool TakeHit(const Hit& hit) override;
    bool IsDead() const override { return isDestroyed; }

private:
    engine::Routine Flash();
    void Break();
};

class DestructionEffect : public engine::Component {
public:
    engine::ObjectTemplate hedgehogPrefab, crystalPrefab;
    float spawnRadius = 2;  // world units
    int crystalsToSpawn = 5;
    // Seconds into the break animation of its three events.
    float hedgehogAt = 0.25f, crystalsAt = 0.3f, endAt = 0.6f;

    void Start() override;
    void SpawnHedgeHog();
    void SpawnCrystals();
    void DestroyEffect();
    bool Call(std::string_view op) override {
        return CallByName(this, op, {{"SpawnHedgeHog", &DestructionEffect::SpawnHedgeHog},
                                     {"SpawnCrystals", &DestructionEffect::SpawnCrystals},
                                     {"DestroyEffect", &DestructionEffect::DestroyEffect}});
    }
};

}  // namespace game
