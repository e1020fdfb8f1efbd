#include "game/enemies/EnemyChase.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyAttack.h"
#include "game/enemies/EnemyController.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

void EnemyChase::Bind(EnemyController& enemy) {
    enemy_ = &enemy;
    FindParts();
    if (auto* sr = sprite_.Get()) builtFlipX_ = sr->FlipX();
}

void EnemyChase::FindParts() {
    animator_ = GetComponent<engine::render::Animator>();
    rb_ = GetComponent<engine::Body2D>();
    sprite_ = GetComponent<engine::render::SpriteRenderer>();
}

void EnemyChase::OnReuse() {
    FindParts();  // its references into the object read empty once it was parked
    if (auto* sr = sprite_.Get()) sr->SetFlipX(builtFlipX_);
}

bool EnemyChase::HasBody() const { return static_cast<bool>(rb_); }

void EnemyChase::Update() {
    if (!enemy_) return;
    EnemyController& e = *enemy_;
    if (e.isFrozen) {
        SetRunning(false);
        return;
    }
    engine::SceneObject* chased = FindClosestTarget();
    e.target = chased;
    if (!chased) return;

    const Vec3 here = GetTransform().Position();
    const Vec3 there = chased->GetTransform().Position();
    const Vec2 direction = (there - here).xy().Normalized();
    Flip(direction.x);

    const float distance = Vec2::Distance(here.xy(), there.xy());
    EnemyAttack* attack = e.AttackPart();
    if (attack && attack->Ready(distance)) {
        attack->Attack();
        e.lastAttackTime = engine::Time::time();
        return;
    }
    if (distance > e.attackRange) {
        MoveEnemy(direction);
        return;
    }
    SetVelocity({});
    SetRunning(false);
}

engine::SceneObject* EnemyChase::FindClosestTarget() const {
    engine::SceneObject* hero = engine::FindWithTag("Player");
    engine::SceneObject* clone = engine::FindWithTag("ShadowClone");
    if (hero && clone) {
        const Vec2 here = GetTransform().Position().xy();
        const float toHero = (hero->GetTransform().Position().xy() - here).SqrMagnitude();
        const float toClone = (clone->GetTransform().Position().xy() - here).SqrMagnitude();
        return toClone < toHero ? clone : hero;  // a tie goes to the hero
    }
    return hero ? hero : clone;
}

void EnemyChase::MoveEnemy(Vec2 direction) {
    const StatusEffects* status = enemy_->Status();
    if (enemy_->isFrozen || (status && status->HoldsStill())) {
        SetVelocity({});
        SetRunning(false);
        return;
    }
    const float speed = status ? status->ScaledSpeed(enemy_->moveSpeed) : enemy_->moveSpeed;
    SetVelocity(direction * speed);
    SetRunning(true);
}

void EnemyChase::Flip(float directionX) {
    auto* sr = sprite_.Get();
    if (!sr) return;
    if (directionX < 0 && !sr->FlipX())
        sr->SetFlipX(true);
    else if (directionX > 0 && sr->FlipX())
        sr->SetFlipX(false);
}

void EnemyChase::SetRunning(bool running) {
    if (auto* a = animator_.Get()) a->SetBool("IsRunning", running);
}

void EnemyChase::SetVelocity(Vec2 velocity) {
    if (auto* body = rb_.Get()) body->SetVelocity(velocity);
}

void EnemyChase::FreezeFor(float seconds) { StartRoutine(FreezeRoutine(seconds)); }

engine::Routine EnemyChase::FreezeRoutine(float seconds) {
    // The start, attack and hit freezes share the flag: the first to end clears it.
    enemy_->isFrozen = true;
    co_await engine::Wait(seconds);
    enemy_->isFrozen = false;
}

}  // namespace game
