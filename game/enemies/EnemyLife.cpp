/*
 * Takes health off a ground enemy and carries it through to removal. Damage comes in by TakeDamage
 * or TickDamage, and both call Die once health is 0 or less. Health, speed and the templates live
 * on the controller, so Bind has to run before any hit lands. Die stops the enemy at once and
 * leaves the rest to DelayedDestroy, a routine that waits, drops the effect and crystal, reports
 * to the spawner and destroys the object.
 */
#include "game/enemies/EnemyLife.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/enemies/DamagePopup.h"
#include "game/enemies/EnemyChase.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/LevelControl.h"

namespace game {

using engine::Vec3;

void EnemyLife::Bind(EnemyController& enemy) { enemy_ = &enemy; }

void EnemyLife::ShowDamagePopup(int damageAmount) {
    DamagePopup::Show(damageAmount, enemy_->damagePopupPrefab, enemy_->popUpText.Get(), GetTransform());
}

void EnemyLife::TakeDamage(int damageAmount) {
    ShowDamagePopup(damageAmount);
    enemy_->health -= damageAmount;
    if (enemy_->health <= 0) Die();
    EnemyChase* chase = enemy_->Chase();
    // Die only starts a routine, so the object still exists here after a lethal hit. An enemy
    // without the chase part, or without a body, takes the damage but no freeze.
    if (chase && chase->HasBody()) chase->FreezeFor(enemy_->freezeTimeAfterTakeDamage);
}

void EnemyLife::TickDamage(int damageAmount) {
    enemy_->health -= damageAmount;
    ShowDamagePopup(damageAmount);
    if (enemy_->health <= 0) Die();
}

void EnemyLife::Die() {
    enemy_->moveSpeed = 0;
    // The body keeps its velocity when moveSpeed drops to 0, so it is cleared separately.
    if (EnemyChase* chase = enemy_->Chase()) chase->SetVelocity({});
    StartRoutine(DelayedDestroy(EnemyController::kRemovalDelay));
    if (auto* stats = PlayerStatsSingleton::Instance()) stats->IncreaseEnemyCount();
}

void EnemyLife::DieWithEffect() {
    enemy_->moveSpeed = 0;
    SpawnDeathEffect(GetTransform().Position());
    StartRoutine(DelayedDestroy(EnemyController::kRemovalDelay));
}

void EnemyLife::SpawnDeathEffect(Vec3 position) {
    if (enemy_->deathEffectPrefab)
        if (auto* fx = engine::Instantiate(enemy_->deathEffectPrefab, position))
            engine::Destroy(fx, EnemyController::kDeathEffectLifetime);
}

engine::Routine EnemyLife::DelayedDestroy(float delay) {
    co_await engine::Wait(delay);
    // Read after the wait, so the effect and the crystal appear where the enemy ended up.
    const Vec3 position = GetTransform().Position();
    SpawnDeathEffect(position);
    CreateCrystal(position);
    if (auto* spawner = engine::FindObjectOfType<EnemySpawner>()) spawner->DecreaseEnemyCount();
    engine::Destroy(&Object());
}

void EnemyLife::CreateCrystal(Vec3 position) {
    // The quick game is asked only when there is no story level; with neither, the crystal still
    // drops.
    if (LevelControl* level = LevelControl::Of(LevelControl::FindStoryLevel())) {
        if (level->LevelCompleted()) return;
    } else if (LevelControl* quick = LevelControl::Of(LevelControl::FindQuickGame())) {
        if (quick->LevelCompleted()) return;
    }
    if (enemy_->crystalPrefab) engine::Instantiate(enemy_->crystalPrefab, position);
}

}  // namespace game
