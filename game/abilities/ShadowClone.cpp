/*
 * Runs a decoy from Start to its removal, which comes either from damage or from the lifetime
 * routine. Hits pass through TakeHit to TakeDamage, which flashes the sprite or, at zero health,
 * heals the hero and then removes the clone. Both endings meet in DestroyShadowClone, where
 * isAlive makes sure the teardown runs once.
 */
#include "game/abilities/ShadowClone.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/player/PlayerHealth.h"
#include "game/skills/AbilitySkill.h"

namespace game {

void ShadowClone::Start() {
    currentHealth = maxHealth;
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::render::SpriteRenderer>();
    if (auto* sr = spriteRenderer.Get()) sr->SetMaterial(defaultMaterial);
    const PlayerStatsSingleton* store = PlayerStatsSingleton::Instance();
    // The skill is read once, here: a clone already standing gains no aura when the skill is taken
    // later.
    if (store && store->shadowCloneXSkill() && store->shadowCloneXSkill()->IsActive()) ActivateShadowAttack();
    StartRoutine(HandleExistenceDuration());
}

void ShadowClone::ActivateShadowAttack() {
    if (!shadowAttackPrefab || shadowAttackInstance) return;
    const engine::Vec3 p = GetTransform().Position();
    shadowAttackInstance = engine::Instantiate(shadowAttackPrefab, {p.x, p.y + shadowAttackYOffset, p.z}, 0, &GetTransform());
    if (shadowAttackInstance) shadowAttackInstance->SetActive(true);
}

bool ShadowClone::TakeHit(const Hit& hit) {
    if (!isAlive) return false;
    TakeDamage(hit.amount);
    return true;
}

void ShadowClone::TakeDamage(int damage) {
    if (!isAlive) return;
    currentHealth -= damage;
    if (currentHealth > 0) {
        // A running flash is stopped first, or its end would cut the new one short: with 0.1 s
        // flashes begun at 0 and 0.06, the old one would restore the default material at 0.1
        // instead of 0.16.
        if (flash_.IsRunning()) StopRoutine(flash_);
        flash_ = StartRoutine(FlashDamageColor());
        return;
    }
    TransferDamageToPlayer();
    DestroyShadowClone();
}

void ShadowClone::TransferDamageToPlayer() {
    PlayerStatsSingleton* store = PlayerStatsSingleton::Instance();
    // After a teleport or a level change the hero may be gone: the gift has nobody to go to.
    if (!store || !PlayerHealth::Instance()) return;
    // Health is not clamped at zero, so the excess of the last blow counts too: 40 health and
    // three hits of 15 leave -5, and the gift is 45.
    const int gift = maxHealth - currentHealth;
    store->Heal(gift);
    engine::Log::Info("ShadowClone уничтожен. Полученный урон: " + std::to_string(gift) +
                      ". Восстановлено здоровья игрока: " + std::to_string(gift) + ".");
}

void ShadowClone::DestroyShadowClone() {
    if (!isAlive) return;
    // Cleared before anything is torn down, so later hits are refused and the lifetime routine
    // finds nothing left to do.
    isAlive = false;
    if (shadowAttackInstance) engine::Destroy(shadowAttackInstance.Get());
    PlayDestructionEffect();
    engine::Destroy(&Object());
}

void ShadowClone::PlayDestructionEffect() {
    engine::Log::Info("Попытка воспроизвести эффект разрушения.");
    if (!destructionEffectPrefab) return;
    if (engine::SceneObject* fx = engine::Instantiate(destructionEffectPrefab, GetTransform().Position(), 0)) {
        engine::Log::Info("Эффект разрушения создан.");
        engine::Destroy(fx, destructionEffectDuration);
    }
}

engine::Routine ShadowClone::HandleExistenceDuration() {
    co_await engine::Wait(existenceDuration);
    // Goes straight to the teardown, past TransferDamageToPlayer, so running out of time heals
    // nobody.
    if (isAlive) DestroyShadowClone();
}

engine::Routine ShadowClone::FlashDamageColor() {
    engine::render::SpriteRenderer* sr = spriteRenderer.Get();
    if (!sr) co_return;
    sr->SetMaterial(flashMaterial);
    co_await engine::Wait(damageFlashDuration);
    sr->SetMaterial(defaultMaterial);
}

}  // namespace game
