#include "game/enemies/EnemyController.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/enemies/DamagePopup.h"
#include "game/enemies/EnemyAttackable.h"
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/LevelControl.h"
#include "game/player/PlayerHealth.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

void EnemyController::Awake() {
    animator_ = GetComponent<engine::render::Animator>();
    rb_ = GetComponent<engine::Body2D>();
    sprite_ = GetComponent<engine::render::SpriteRenderer>();
    target = engine::FindWithTag("Player");
    lastAttackTime = -attackCooldown;
    StartRoutine(FreezeFor(freezeTimeAtStart));
}

void EnemyController::Update() {
    if (isFrozen) {
        SetRunning(false);
        return;
    }
    engine::SceneObject* chased = FindClosestTarget();
    target = chased;
    if (!chased) return;

    const Vec3 here = GetTransform().Position();
    const Vec3 there = chased->GetTransform().Position();
    const Vec2 direction = (there - here).xy().Normalized();
    Flip(direction.x);

    const float distance = Vec2::Distance(here.xy(), there.xy());
    const float now = engine::Time::time();
    if (distance <= attackRange && now - lastAttackTime >= attackCooldown) {
        Attack();
        lastAttackTime = now;
        return;
    }
    if (distance > attackRange) {
        MoveEnemy(direction);
        return;
    }
    SetVelocity({});
    SetRunning(false);
}

engine::SceneObject* EnemyController::FindClosestTarget() const {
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

void EnemyController::MoveEnemy(Vec2 direction) {
    if (isFrozen || isFullFrozen) {
        SetVelocity({});
        SetRunning(false);
        return;
    }
    const float speed = isMintFrozen ? moveSpeed * kMintFreezeSpeedFactor : moveSpeed;
    SetVelocity(direction * speed);
    SetRunning(true);
}

void EnemyController::Attack() {
    SetVelocity({});
    if (auto* a = animator_.Get()) a->SetTrigger("AttackTrigger");
    StartRoutine(FreezeFor(freezeTimeAfterAttack));
}

void EnemyController::OnAttack() {
    engine::SceneObject* t = target.Get();
    // The reach is not tested again: a target that stepped away during the swing is still hit.
    if (!t || !t->ActiveInHierarchy()) return;
    if (PlayerHealth* hero = t->GetComponent<PlayerHealth>()) {
        if (hero->TakeDamage(damage)) {
            if (hero->isMintShieldActive)
                FullFreeze();
            else if (hero->isFireShieldActive)
                Burn();
        }
        return;
    }
    if (auto* clone = t->GetComponent<EnemyAttackable>()) clone->TakeDamage(damage);
}

void EnemyController::Flip(float directionX) {
    auto* sr = sprite_.Get();
    if (!sr) return;
    if (directionX < 0 && !sr->FlipX())
        sr->SetFlipX(true);
    else if (directionX > 0 && sr->FlipX())
        sr->SetFlipX(false);
}

void EnemyController::SetRunning(bool running) {
    if (auto* a = animator_.Get()) a->SetBool("IsRunning", running);
}

void EnemyController::SetVelocity(Vec2 velocity) {
    if (auto* body = rb_.Get()) body->SetVelocity(velocity);
}

// ---- Damage and death

void EnemyController::ShowDamagePopup(int damageAmount) {
    if (auto* text = popUpText.Get()) {
        std::string label(1, '-');
        label += std::to_string(damageAmount);
        text->SetText(label);
    }
    if (damagePopupPrefab) {
        engine::SceneObject* popup =
            engine::Instantiate(damagePopupPrefab, GetTransform().Position(), 0, &GetTransform());
        if (popup)
            if (auto* p = popup->GetComponent<DamagePopup>()) p->SetAmount(damageAmount);
    }
}

void EnemyController::TakeDamage(int damageAmount) {
    ShowDamagePopup(damageAmount);
    health -= damageAmount;
    if (health <= 0) Die();
    if (rb_) StartRoutine(FreezeFor(freezeTimeAfterTakeDamage));
}

void EnemyController::Die() {
    moveSpeed = 0;
    SetVelocity({});
    StartRoutine(DelayedDestroy(kRemovalDelay));
    if (auto* stats = PlayerStatsSingleton::Instance()) stats->IncreaseEnemyCount();
}

void EnemyController::DieWithEffect() {
    moveSpeed = 0;
    if (deathEffectPrefab)
        if (auto* fx = engine::Instantiate(deathEffectPrefab, GetTransform().Position()))
            engine::Destroy(fx, kDeathEffectLifetime);
    StartRoutine(DelayedDestroy(kRemovalDelay));
}

engine::Routine EnemyController::FreezeFor(float seconds) {
    // The start, attack and hit freezes share the flag: the first to end clears it.
    isFrozen = true;
    co_await engine::Wait(seconds);
    isFrozen = false;
}

engine::Routine EnemyController::DelayedDestroy(float delay) {
    co_await engine::Wait(delay);
    const Vec3 position = GetTransform().Position();
    if (deathEffectPrefab)
        if (auto* fx = engine::Instantiate(deathEffectPrefab, position)) engine::Destroy(fx, kDeathEffectLifetime);
    CreateCrystal(position);
    if (auto* spawner = engine::FindObjectOfType<EnemySpawner>()) spawner->DecreaseEnemyCount();
    engine::Destroy(&Object());
}

void EnemyController::CreateCrystal(Vec3 position) {
    if (LevelControl* level = LevelControl::Of(LevelControl::FindStoryLevel())) {
        if (level->LevelCompleted()) return;
    } else if (LevelControl* quick = LevelControl::Of(LevelControl::FindQuickGame())) {
        if (quick->LevelCompleted()) return;
    }
    if (crystalPrefab) engine::Instantiate(crystalPrefab, position);
}

// ---- Status effects

engine::SceneObject* EnemyController::CreateEffect(const engine::ObjectTemplate& prefab) {
    engine::SceneObject* point = effectPoint.Get();
    if (!prefab || !point) return nullptr;
    return engine::Instantiate(prefab, point->GetTransform().Position(), 0, &GetTransform());
}

template <typename Fn>
void EnemyController::ForEachOtherEnemyNear(Vec2 centre, float radius, Fn&& fn) {
    // Status effects are rare next to frames, so a local list is cheap enough here.
    std::vector<engine::Collider2D*> hits;
    engine::Physics2D::OverlapCircleAll(centre, radius, engine::Layers::GetMask({"Enemy"}), hits);
    std::vector<engine::Ref<EnemyController>> others;
    for (engine::Collider2D* c : hits) {
        EnemyController* other = c->Object().GetComponentInParent<EnemyController>();
        if (!other || other == this) continue;
        bool seen = false;
        for (const auto& o : others) seen = seen || o == other;
        if (!seen) others.emplace_back(other);
    }
    // Refs: a callback may remove an enemy, never mid-walk though (removal is at frame end).
    for (const auto& o : others)
        if (EnemyController* other = o.Get()) fn(*other);
}

void EnemyController::TrySmallBurnNearbyEnemies(float chance) {
    const Vec3 p = GetTransform().Position();
    ForEachOtherEnemyNear({p.x, p.y + burnYOffset}, burnRadius, [chance](EnemyController& other) {
        if (engine::Random::Value() <= chance) other.SmallBurn();
    });
}

void EnemyController::Burn() {
    if (isBurned) return;
    isBurned = true;
    StartRoutine(BurnRoutine());
    TrySmallBurnNearbyEnemies(kBurnSpreadChance);
}

engine::Routine EnemyController::BurnRoutine() {
    engine::Ref<engine::SceneObject> visual = CreateEffect(burnEffectPrefab);
    for (int tick = 0; tick < kBurnTicks && health > 0; ++tick) {
        co_await engine::Wait(1);
        health -= kBurnTickDamage;
        ShowDamagePopup(kBurnTickDamage);
        if (health <= 0) {
            Die();
            co_return;
        }
        TrySmallBurnNearbyEnemies(kBurnTickSpreadChance);
    }
    if (visual) engine::Destroy(visual.Get());
    isBurned = false;
}

void EnemyController::SmallBurn() {
    if (isBurned || isSmallBurning) return;
    isSmallBurning = true;
    StartRoutine(SmallBurnRoutine());
}

engine::Routine EnemyController::SmallBurnRoutine() {
    engine::Ref<engine::SceneObject> visual = CreateEffect(burnEffectPrefab);
    for (int tick = 0; tick < kSmallBurnTicks && health > 0; ++tick) {
        co_await engine::Wait(1);
        health -= kSmallBurnTickDamage;
        ShowDamagePopup(kSmallBurnTickDamage);
        if (health <= 0) {
            Die();
            co_return;
        }
    }
    if (visual) engine::Destroy(visual.Get());
    isSmallBurning = false;
}

void EnemyController::FullFreeze() {
    if (isFullFrozen) return;
    isFullFrozen = true;
    Object().SetLayer(engine::Layers::NameToLayer("FrozenEnemies"));
    SetVelocity({});
    if (auto* a = animator_.Get()) a->SetEnabled(false);
    StartRoutine(FullFreezeRoutine());
}

engine::Routine EnemyController::FullFreezeRoutine() {
    engine::Ref<engine::SceneObject> visual = CreateEffect(fullFreezeEffectPrefab);
    for (int tick = 0; tick < kFullFreezeTicks && health > 0; ++tick) {
        co_await engine::Wait(1);
        health -= kFullFreezeTickDamage;
        ShowDamagePopup(kFullFreezeTickDamage);  // no hit freeze: not through TakeDamage
        if (health <= 0) {
            Die();
            co_return;
        }
    }
    if (auto* a = animator_.Get()) a->SetEnabled(true);
    Object().SetLayer(engine::Layers::NameToLayer("Enemy"));
    if (visual) engine::Destroy(visual.Get());
    isFullFrozen = false;
}

void EnemyController::MintFreeze() {
    if (isMintFrozen) return;  // no refresh
    isMintFrozen = true;
    StartRoutine(MintFreezeRoutine());
}

engine::Routine EnemyController::MintFreezeRoutine() {
    activeMintFreezeEffect = CreateEffect(mintFreezeEffectPrefab);
    co_await engine::Wait(kMintFreezeSeconds);
    if (auto* fx = activeMintFreezeEffect.Get()) engine::Destroy(fx);
    activeMintFreezeEffect.Reset();
    isMintFrozen = false;
}

void EnemyController::HoneySlow() {
    if (isHoneySlowed) {
        engine::Log::Info("HoneySlow already active on this enemy.");
        return;
    }
    engine::Log::Info("HoneySlow invoked");
    isHoneySlowed = true;
    StartRoutine(HoneySlowRoutine());
}

engine::Routine EnemyController::HoneySlowRoutine() {
    const float savedSpeed = moveSpeed;
    if (honeySlowEffectPrefab) {
        activeHoneySlowEffect = CreateEffect(honeySlowEffectPrefab);
        engine::Log::Info("HoneySlow effect applied");
    }
    // Down to an absolute crawl, whatever the enemy's own speed.
    for (float elapsed = 0; elapsed < kHoneySlowRampSeconds;) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        moveSpeed = engine::math::Lerp(savedSpeed, kHoneySlowSpeed, elapsed / kHoneySlowRampSeconds);
    }
    moveSpeed = kHoneySlowSpeed;
    co_await engine::Wait(kHoneySlowHoldSeconds);
    moveSpeed = savedSpeed;
    if (auto* fx = activeHoneySlowEffect.Get()) engine::Destroy(fx);
    activeHoneySlowEffect.Reset();
    isHoneySlowed = false;
}

void EnemyController::Panic() {
    const Vec2 here = GetTransform().Position().xy();
    Vec2 direction;
    if (engine::SceneObject* from = target.Get())
        direction = (here - from->GetTransform().Position().xy()).Normalized();
    else
        direction = engine::Random::InsideUnitCircle().Normalized();  // nobody to flee from: scatter
    if (auto* old = activePanicEffect.Get()) engine::Destroy(old);
    activePanicEffect = CreateEffect(panicEffectPrefab);
    StartRoutine(PanicRoutine(direction));
}

engine::Routine EnemyController::PanicRoutine(Vec2 direction) {
    engine::Ref<engine::SceneObject> visual = activePanicEffect;
    SetRunning(true);
    // The flight is set as the body's velocity every frame after the chase has set its own,
    // so each physics step carries the enemy moveSpeed x its time along the flight.
    for (float elapsed = 0; elapsed < kPanicSeconds;) {
        if (rb_)
            SetVelocity(direction * moveSpeed);
        else
            GetTransform().SetPosition(GetTransform().Position() + Vec3(direction * (moveSpeed * engine::Time::deltaTime())));
        Flip(direction.x);
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    SetVelocity({});
    SetRunning(false);
    // A later panic replaced the visual: leave that one to its own routine.
    if (auto* fx = visual.Get()) engine::Destroy(fx);
    if (activePanicEffect == visual.Get()) activePanicEffect.Reset();
}

void EnemyController::StenchBang() {
    const Vec3 p = GetTransform().Position();
    ForEachOtherEnemyNear(p.xy(), kStenchBangRadius, [](EnemyController& other) { other.TakeDamage(kStenchBangDamage); });
    if (stenchBangEffectPrefab)
        if (auto* fx = engine::Instantiate(stenchBangEffectPrefab, p)) engine::Destroy(fx, kStenchBangEffectLifetime);
    Die();
}

}  // namespace game
