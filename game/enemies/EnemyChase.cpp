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
    if (sprite_) builtFlipX_ = facingLeft_ = sprite_->FlipX();
}

void EnemyChase::PrefetchUpdate() const {
    const EnemyController* e = enemy_;
    if (!e) return;
    // Its own fields past the first line (the walk asks for that one), the record's status
    // flags, tuning and run-time state (two or three lines), the animator and the body's
    // motion, both its own fields and Box2D's.
    const char* self = reinterpret_cast<const char*>(this);
    __builtin_prefetch(self + 64);
    __builtin_prefetch(self + 128);
    __builtin_prefetch(static_cast<const StatusFlags*>(e));
    __builtin_prefetch(&e->moveSpeed);
    __builtin_prefetch(&e->isFrozen);
    __builtin_prefetch(animator_);
    if (rb_) __builtin_prefetch(rb_->MotionFields());
    if (physicsBody_) {
        // Box2D's body: its type and flags, then its velocity on the next line.
        __builtin_prefetch(physicsBody_);
        __builtin_prefetch(static_cast<const char*>(physicsBody_) + 64);
    }
}

void EnemyChase::FindParts() {
    // Every frame touches these: found once per life, along with the two tags and the
    // animation's running switch.
    animator_ = GetComponent<engine::render::Animator>();
    rb_ = GetComponent<engine::Body2D>();
    sprite_ = GetComponent<engine::render::SpriteRenderer>();
    running_ = animator_ ? animator_->ParameterId("IsRunning") : -1;
    engine::Engine& engine = Object().GetEngine();
    heroTag_ = engine.ResolveTag("Player");
    cloneTag_ = engine.ResolveTag("ShadowClone");
}

void EnemyChase::OnReuse() {
    FindParts();
    facingLeft_ = builtFlipX_;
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
    // Out of reach there is no attack to ask about: most of a crowd never reads its attack part.
    if (distance > e.attackRange) {
        MoveEnemy(direction);
        return;
    }
    EnemyAttack* attack = e.AttackPart();
    if (attack && attack->Ready(distance)) {
        attack->Attack();
        e.lastAttackTime = engine::Time::time();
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
    if (e.isFrozen || (e.isFullFrozen && e.Status())) {
        SetVelocity({});
        SetRunning(false);
        return;
    }
    // Only a mint freeze scales the chase; its flag is on the record, so the status part is
    // read only while one holds.
    const StatusEffects* status = e.isMintFrozen ? e.Status() : nullptr;
    SetVelocity(direction * (status ? status->ScaledSpeed(e.moveSpeed) : e.moveSpeed));
    SetRunning(true);
}

void EnemyChase::Flip(float directionX) {
    // Only the chase turns its sprite, so it remembers which way it faces rather than reading
    // the sprite every frame.
    engine::render::SpriteRenderer* sr = sprite_;
    if (!sr) return;
    const bool left = directionX < 0 ? true : directionX > 0 ? false : facingLeft_;
    if (left == facingLeft_) return;
    facingLeft_ = left;
    sr->SetFlipX(left);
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
