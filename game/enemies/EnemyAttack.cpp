#include "game/enemies/EnemyAttack.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "game/core/Damageable.h"
#include "game/enemies/EnemyChase.h"
#include "game/enemies/EnemyController.h"

namespace game {

void EnemyAttack::Bind(EnemyController& enemy) { enemy_ = &enemy; }

bool EnemyAttack::Ready(float distance) const {
    return enemy_ && distance <= enemy_->attackRange && engine::Time::time() - enemy_->lastAttackTime >= enemy_->attackCooldown;
}

void EnemyAttack::Attack() {
    EnemyChase* chase = enemy_->Chase();
    if (chase) chase->SetVelocity({});
    if (auto* a = GetComponent<engine::render::Animator>()) a->SetTrigger("AttackTrigger");
    if (chase) chase->FreezeFor(enemy_->freezeTimeAfterAttack);
}

void EnemyAttack::OnAttack() {
    if (!enemy_) return;
    engine::SceneObject* t = enemy_->target.Get();
    // The reach is not tested again: a target that stepped away during the swing is still hit.
    if (!t || !t->ActiveInHierarchy()) return;
    // The hero's shields answer the blow themselves (a mint shield freezes, a fire shield burns
    // the attacker, through the attacker's own Damageable).
    DealHit(*t, {.amount = enemy_->damage, .source = &Object()});
}

}  // namespace game
