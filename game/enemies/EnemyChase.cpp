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
    if (sprite_) builtFlipX_ = sprite_->FlipX();
}

void EnemyChase::PrefetchUpdate() const {
    const EnemyController* e = enemy_;
    if (!e) return;
    // The record's tuning, its run-time state and its status flags lie apart.
    __builtin_prefetch(&e->moveSpeed);
    __builtin_prefetch(&e->isFrozen);
    __builtin_prefetch(static_cast<const StatusFlags*>(e));
    __builtin_prefetch(attackPart_);
    __builtin_prefetch(statusPart_);
    __builtin_prefetch(sprite_);
    __builtin_prefetch(animator_);
    __builtin_prefetch(rb_);
    if (physicsBody_) __builtin_prefetch(physicsBody_);
}

void EnemyChase::FindParts() {
    // Every frame touches these: found once per life, along with the two tags and the
    // animation's running switch.
    animator_ = GetComponent<engine::render::Animator>();
    rb_ = GetComponent<engine::Body2D>();
    sprite_ = GetComponent<engine::render::SpriteRenderer>();
    running_ = animator_ ? animator_->ParameterId("IsRunning") : -1;
    if (enemy_) {
        attackPart_ = enemy_->AttackPart();
        statusPart_ = enemy_->Status();
    }
    engine::Engine& engine = Object().GetEngine();
    heroTag_ = engine.ResolveTag("Player");
    cloneTag_ = engine.ResolveTag("ShadowClone");
}

void EnemyChase::OnReuse() {
    FindParts();
    if (sprite_) sprite_->SetFlipX(builtFlipX_);
}

bool EnemyChase::HasBody() const { return rb_ != nullptr; }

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

    const Vec2 here = GetTransform().Position().xy();
    const Vec2 there = chased->GetTransform().Position().xy();
    const Vec2 direction = (there - here).Normalized();
    Flip(direction.x);

    const float distance = Vec2::Distance(here, there);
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
    const engine::Engine& engine = Object().GetEngine();
    engine::SceneObject* hero = engine.FindWithTag(heroTag_);
    engine::SceneObject* clone = engine.FindWithTag(cloneTag_);
    if (hero && clone) {
        const Vec2 here = GetTransform().Position().xy();
        const float toHero = (hero->GetTransform().Position().xy() - here).SqrMagnitude();
        const float toClone = (clone->GetTransform().Position().xy() - here).SqrMagnitude();
        return toClone < toHero ? clone : hero;  // a tie goes to the hero
    }
    return hero ? hero : clone;
}

void EnemyChase::MoveEnemy(Vec2 direction) {
    // The status part keeps its flags on the enemy's record, so the chase reads them there.
    const EnemyController& e = *enemy_;
    if (e.isFrozen || (e.Status() && e.isFullFrozen)) {
        SetVelocity({});
        SetRunning(false);
        return;
    }
    const StatusEffects* status = e.Status();
    SetVelocity(direction * (status ? status->ScaledSpeed(e.moveSpeed) : e.moveSpeed));
    SetRunning(true);
}

void EnemyChase::Flip(float directionX) {
    engine::render::SpriteRenderer* sr = sprite_;
    if (!sr) return;
    if (directionX < 0 && !sr->FlipX())
        sr->SetFlipX(true);
    else if (directionX > 0 && sr->FlipX())
        sr->SetFlipX(false);
}

void EnemyChase::SetRunning(bool running) {
    if (animator_) animator_->SetBool(running_, running);
}

void EnemyChase::SetVelocity(Vec2 velocity) {
    if (!rb_) return;
    rb_->SetVelocity(velocity);
    physicsBody_ = rb_->NativeAddress();
}

void EnemyChase::FreezeFor(float seconds) { StartRoutine(FreezeRoutine(seconds)); }

engine::Routine EnemyChase::FreezeRoutine(float seconds) {
    // The start, attack and hit freezes share the flag: the first to end clears it.
    enemy_->isFrozen = true;
    co_await engine::Wait(seconds);
    enemy_->isFrozen = false;
}

}  // namespace game
