#pragma once
// The yogurt clone: a decoy of the hero that the swarm goes for (tag "ShadowClone"). It takes
// hits until its health is gone, then gives the hero back all the damage it soaked up; one that
// simply lives out existenceDuration gives nothing. With the follow-up skill held when it
// appears, it carries a damaging aura (ShadowAttack) as its child.
#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "game/core/Damageable.h"

namespace engine {
class SceneObject;
namespace render {
class SpriteRenderer;
}
}  // namespace engine

namespace game {

class ShadowClone : public engine::Component, public Damageable {
public:
    int maxHealth = 40;
    float existenceDuration = 10;          // seconds of game time
    float damageFlashDuration = 0.1f;      // seconds
    float shadowAttackYOffset = 0.62f;     // world units: the aura above the decoy
    float destructionEffectDuration = 0.8f;  // seconds
    engine::render::Material defaultMaterial = engine::render::Material::Default();
    engine::render::Material flashMaterial = engine::render::Material::Flash();
    engine::ObjectTemplate destructionEffectPrefab;  // optional
    engine::ObjectTemplate shadowAttackPrefab;       // the aura, optional
    int currentHealth = 40;
    bool isAlive = true;
    engine::Ref<engine::render::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::SceneObject> shadowAttackInstance;

    void TakeDamage(int damage);
    void ActivateShadowAttack();
    void DestroyShadowClone();
    void PlayDestructionEffect();
    // Heals the hero by the damage taken; skipped when no hero is there to receive it.
    void TransferDamageToPlayer();

    // Damageable
    bool TakeHit(const Hit& hit) override;
    bool IsDead() const override { return !isAlive; }

    void Start() override;

private:
    engine::Routine HandleExistenceDuration();
    engine::Routine FlashDamageColor();
    engine::RoutineHandle flash_;
};

}  // namespace game
