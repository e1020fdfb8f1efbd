#include "game/enemies/FlyEnemy.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/enemies/Bullet.h"
#include "game/enemies/DamagePopup.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/LevelControl.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

void FlyEnemy::Awake() {
    animator_ = GetComponent<engine::render::Animator>();
    rb_ = GetComponent<engine::Body2D>();
    sprite_ = GetComponent<engine::render::SpriteRenderer>();
    lastAttackTime = -attackCooldown;
    target = FindClosestTarget();
    StartRoutine(FreezeFor(freezeTimeAtStart));
}

engine::SceneObject* FlyEnemy::FindClosestTarget() const {
    std::vector<engine::SceneObject*> heroes = engine::FindGameObjectsWithTag("Player");
    const Vec2 here = GetTransform().Position().xy();
    engine::SceneObject* best = nullptr;
    float bestDistance = 0;
    for (engine::SceneObject* h : heroes) {
        if (!h->ActiveInHierarchy()) continue;
        const float d = (h->GetTransform().Position().xy() - here).SqrMagnitude();
        if (!best || d < bestDistance) {
            best = h;
            bestDistance = d;
        }
    }
    return best;
}

void FlyEnemy::Update() {
    if (isFrozen) return;  // the animation is left as it was
    engine::SceneObject* t = target.Get();
    if (!t || !t->ActiveInHierarchy()) {
        target = t = FindClosestTarget();
        if (!t) {
            SetRunning(false);
            return;
        }
    }
    const Vec2 here = GetTransform().Position().xy();
    const Vec2 toTarget = t->GetTransform().Position().xy() - here;
    const float distance = toTarget.Magnitude();
    const float now = engine::Time::time();
    if (distance <= attackRange && now - lastAttackTime >= attackCooldown) {
        const Vec2 aim = t->GetTransform().Position().xy() - Muzzle().xy();
        attackAimDirection = aim.Magnitude() <= 0.00001f ? Vec2{1, 0} : aim.Normalized();
        if (auto* a = animator_.Get()) a->SetTrigger("AttackTrigger");
        lastAttackTime = now;
        Flip(toTarget.x);
        return;
    }
    if (distance > attackRange)
        MoveEnemy(toTarget.Normalized());
    else
        SetRunning(false);
    Flip(toTarget.x);
}

void FlyEnemy::MoveEnemy(Vec2 direction) {
    if (isFrozen) {
        SetRunning(false);
        return;
    }
    const float speed = isMintFrozen ? moveSpeed * kMintFreezeSpeedFactor : moveSpeed;
    const Vec3 p = GetTransform().Position();
    const Vec2 step = direction * (speed * engine::Time::deltaTime());
    GetTransform().SetPosition({p.x + step.x, p.y + step.y, 0});
    SetRunning(true);
}

void FlyEnemy::Flip(float directionX) {
    auto* sr = sprite_.Get();
    if (!sr) return;
    if (directionX < 0 && !sr->FlipX())
        sr->SetFlipX(true);
    else if (directionX > 0 && sr->FlipX())
        sr->SetFlipX(false);
}

void FlyEnemy::SetRunning(bool running) {
    if (auto* a = animator_.Get()) a->SetBool("IsRunning", running);
}

Vec3 FlyEnemy::Muzzle() const {
    const engine::SceneObject* point = shotPoint.Get();
    return point ? point->GetTransform().Position() : GetTransform().Position();
}

void FlyEnemy::Shoot() {
    if (!bulletPrefab) return;
    const float angle = std::atan2(attackAimDirection.y, attackAimDirection.x) * engine::math::Rad2Deg;
    if (engine::SceneObject* shot = engine::Instantiate(bulletPrefab, Muzzle(), angle))
        if (auto* bullet = shot->GetComponent<Bullet>()) bullet->Initialize(attackAimDirection);
    StartRoutine(FreezeFor(freezeTimeAfterAttack));
}

// ---- Damage and death

void FlyEnemy::ShowDamagePopup(int damage) {
    if (auto* text = popUpText.Get()) text->SetText("-" + std::to_string(damage));
    if (!damagePopupPrefab) return;
    if (engine::SceneObject* popup = engine::Instantiate(damagePopupPrefab, GetTransform().Position(), 0, &GetTransform()))
        if (auto* p = popup->GetComponent<DamagePopup>()) p->SetAmount(damage);
}

void FlyEnemy::TakeDamage(int damage) {
    ShowDamagePopup(damage);
    health -= damage;
    if (health <= 0) BeginRemoval(kRemovalDelay);
    if (rb_) StartRoutine(FreezeFor(freezeTimeAfterTakeDamage));
}

void FlyEnemy::Die() { BeginRemoval(kRemovalDelay); }

void FlyEnemy::DieWithEffect() {
    if (deathEffectPrefab)
        if (auto* fx = engine::Instantiate(deathEffectPrefab, GetTransform().Position())) engine::Destroy(fx, kDeathEffectLifetime);
    BeginRemoval(kRemovalDelay);
}

void FlyEnemy::BeginRemoval(float delay) {
    moveSpeed = 0;
    if (removing_) return;
    removing_ = true;
    StartRoutine(DelayedDestroy(delay));
}

engine::Routine FlyEnemy::FreezeFor(float seconds) {
    // The first freeze to end clears the shared flag, as on the ground enemy.
    isFrozen = true;
    co_await engine::Wait(seconds);
    isFrozen = false;
}

engine::Routine FlyEnemy::DelayedDestroy(float delay) {
    co_await engine::Wait(delay);
    const Vec3 position = GetTransform().Position();
    if (deathEffectPrefab)
        if (auto* fx = engine::Instantiate(deathEffectPrefab, position)) engine::Destroy(fx, kDeathEffectLifetime);
    CreateCrystal(position);
    engine::Destroy(&Object());
}

void FlyEnemy::CreateCrystal(Vec3 position) {
    // Only a running story level pays for flyers: never the quick game or the Arena.
    LevelControl* level = LevelControl::Of(LevelControl::FindStoryLevel());
    if (!level || level->LevelCompleted() || !crystalPrefab) return;
    engine::Instantiate(crystalPrefab, position);
}

// ---- Status effects

void FlyEnemy::MintFreeze() {
    if (isMintFrozen) return;  // no refresh
    isMintFrozen = true;
    StartRoutine(MintFreezeRoutine());
}

engine::Routine FlyEnemy::MintFreezeRoutine() {
    if (mintFreezeEffectPrefab)
        activeMintFreezeEffect = engine::Instantiate(mintFreezeEffectPrefab, GetTransform().Position(), 0, &GetTransform());
    co_await engine::Wait(kMintFreezeSeconds);
    if (auto* fx = activeMintFreezeEffect.Get()) engine::Destroy(fx);
    activeMintFreezeEffect.Reset();
    isMintFrozen = false;
}

void FlyEnemy::Panic() {
    const Vec2 here = GetTransform().Position().xy();
    Vec2 direction;
    if (engine::SceneObject* from = target.Get())
        direction = (here - from->GetTransform().Position().xy()).Normalized();
    else
        direction = engine::Random::InsideUnitCircle().Normalized();
    if (auto* old = activePanicEffect.Get()) engine::Destroy(old);
    if (panicEffectPrefab) {
        const engine::SceneObject* point = effectPoint.Get();
        const Vec3 at = point ? point->GetTransform().Position() : GetTransform().Position();
        activePanicEffect = engine::Instantiate(panicEffectPrefab, at, 0, &GetTransform());
    }
    StartRoutine(PanicRoutine(direction));
}

engine::Routine FlyEnemy::PanicRoutine(Vec2 direction) {
    engine::Ref<engine::SceneObject> visual = activePanicEffect;
    SetRunning(true);
    for (float elapsed = 0; elapsed < kPanicSeconds;) {
        const Vec3 p = GetTransform().Position();
        const Vec2 step = direction * (moveSpeed * engine::Time::deltaTime());
        GetTransform().SetPosition({p.x + step.x, p.y + step.y, 0});
        Flip(direction.x);
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    SetRunning(false);
    if (auto* fx = visual.Get()) engine::Destroy(fx);
    if (activePanicEffect == visual.Get()) activePanicEffect.Reset();
}

void FlyEnemy::StenchBang() {
    const Vec3 p = GetTransform().Position();
    std::vector<engine::Collider2D*> near;
    engine::Physics2D::OverlapCircleAll(p.xy(), kStenchBangRadius, engine::Layers::GetMask({"Enemy"}), near);
    std::vector<engine::Ref<EnemyController>> struck;
    for (engine::Collider2D* c : near) {
        EnemyController* e = c->Object().GetComponentInParent<EnemyController>();
        bool seen = false;
        for (const auto& s : struck) seen = seen || s == e;
        if (e && !seen) struck.emplace_back(e);
    }
    for (const auto& s : struck)
        if (EnemyController* e = s.Get()) e->TakeDamage(kStenchBangDamage);
    if (stenchBangEffectPrefab)
        if (auto* fx = engine::Instantiate(stenchBangEffectPrefab, p)) engine::Destroy(fx, kStenchBangEffectLifetime);
    BeginRemoval(kRemovalDelay);
}

}  // namespace game
