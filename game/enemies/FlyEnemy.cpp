/*
 * Drives a flying enemy that closes in on the nearest active player object, shoots from range and
 * is removed shortly after its health runs out. Update chooses each frame between attacking,
 * approaching and hovering; an attack only stores the aim and sets the animator's trigger, and
 * Shoot later fires along that stored aim. Awake notes the built values and begins the first life.
 * For a pooled flyer OnReuse puts those values back, and the OnEnable after it begins the next
 * life. Start, hit and shot freezes share the one flag isFrozen, which halts Update.
 */
#include "game/enemies/FlyEnemy.h"

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/Body2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/enemies/Bullet.h"
#include "game/enemies/DamagePopup.h"
#include "game/enemies/LevelControl.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {

// The ground table is constant-initialised, so reading it here at start-up is safe.
StatusEffects::Table MakeFlyingEnemyTable() {
    // Copies the ground table and resets the rows a flyer cannot suffer, so the kinds that remain
    // keep the ground enemy's numbers.
    StatusEffects::Table t = StatusEffects::kGroundEnemy;
    for (StatusEffectRow& row : t)
        if (!FlyEnemy::CanSuffer(row.kind)) row = {};
    return t;
}

}  // namespace

// Used both to blank the table and to filter hits, so the two agree. A kind added here also needs
// its case in Visual, or it gets an empty template.
bool FlyEnemy::CanSuffer(StatusKind kind) {
    return kind == StatusKind::MintFreeze || kind == StatusKind::Panic || kind == StatusKind::StenchBang;
}

const StatusEffects::Table FlyEnemy::kFlyingEnemy = MakeFlyingEnemyTable();

void FlyEnemy::Awake() {
    status_ = GetComponent<StatusEffects>();
    // A template without the part gets one here, as the flyer's own table has to be set on it.
    if (!status_) status_ = Object().AddComponent<StatusEffects>();
    status_->table = &kFlyingEnemy;
    status_->Bind(*this);
    FindParts();
    if (const engine::SceneObject* p = shotPoint.Get()) shotPointName_ = p->Name();
    if (const engine::SceneObject* p = effectPoint.Get()) effectPointName_ = p->Name();
    // Noted before the first life can change them: hits lower health and a removal sets moveSpeed
    // to 0.
    builtMoveSpeed_ = moveSpeed;
    builtHealth_ = health;
    if (auto* sr = sprite_.Get()) builtFlipX_ = sr->FlipX();
    BeginLife();
}

void FlyEnemy::BeginLife() {
    // Lets the first attack come without a cooldown: with a cooldown of 2 this is -2, so even at
    // time 0 two seconds count as passed. Only the start freeze holds it back.
    lastAttackTime = -attackCooldown;
    target = FindClosestTarget();
    StartRoutine(FreezeFor(freezeTimeAtStart));
}

void FlyEnemy::FindParts() {
    status_ = GetComponent<StatusEffects>();
    animator_ = GetComponent<engine::render::Animator>();
    rb_ = GetComponent<engine::Body2D>();
    sprite_ = GetComponent<engine::render::SpriteRenderer>();
}

void FlyEnemy::OnReuse() {
    // References into the object itself read empty once it was parked, like everyone else's.
    FindParts();
    auto child = [this](const std::string& name) -> engine::SceneObject* {
        engine::Transform* t = name.empty() ? nullptr : GetTransform().Find(name);
        return t ? &t->Owner() : nullptr;
    };
    // A template that set no point left the name empty; the reference then stays empty and the
    // flyer's own position or object stands in.
    shotPoint = child(shotPointName_);
    effectPoint = child(effectPointName_);
    moveSpeed = builtMoveSpeed_;
    health = builtHealth_;
    if (auto* sr = sprite_.Get()) sr->SetFlipX(builtFlipX_);
    target.Reset();
    attackAimDirection = {1, 0};
    isFrozen = false;
    // Left set, it would make BeginRemoval return early and the reused flyer could not be removed
    // again.
    removing_ = false;
    reused_ = true;
}

// On the first enabling reused_ is false and nothing happens, since Awake begins that life itself.
void FlyEnemy::OnEnable() {
    // Routines run only on an active object, so the new life starts here, not in OnReuse.
    if (!reused_) return;
    reused_ = false;
    BeginLife();
}

engine::SceneObject* FlyEnemy::FindClosestTarget() {
    Object().GetEngine().FindGameObjectsWithTag("Player", heroes_);
    const Vec2 here = GetTransform().Position().xy();
    engine::SceneObject* best = nullptr;
    float bestDistance = 0;
    for (engine::SceneObject* h : heroes_) {
        if (!h->ActiveInHierarchy()) continue;
        // Squared distances sort the same as true ones and need no root. On a tie the first one
        // found stays, and with no active player the result is null.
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
        // Searched again only once the old target is gone or inactive, so a flyer does not switch
        // to a nearer hero in mid-chase.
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
    // Both conditions must hold. At range 5 and cooldown 2, a target 4 away is shot at 2 seconds
    // after the last attack; after 1.5 seconds the flyer falls through and hovers, still facing
    // it.
    if (distance <= attackRange && now - lastAttackTime >= attackCooldown) {
        const Vec2 aim = t->GetTransform().Position().xy() - Muzzle().xy();
        // Aimed from the muzzle, while range and facing go by the flyer's centre. A target right
        // on the muzzle has no direction to normalise, so the aim falls back to the right.
        attackAimDirection = aim.Magnitude() <= 0.00001f ? Vec2{1, 0} : aim.Normalized();
        if (auto* a = animator_.Get()) a->SetTrigger("AttackTrigger");
        // The cooldown counts from the trigger, not from the moment the shot leaves.
        lastAttackTime = now;
        Face(toTarget.x);
        return;
    }
    if (distance > attackRange)
        MoveEnemy(toTarget.Normalized());
    else
        SetRunning(false);
    Face(toTarget.x);
}

void FlyEnemy::MoveEnemy(Vec2 direction) {
    if (isFrozen) {
        SetRunning(false);
        return;
    }
    const float speed = status_ ? status_->ScaledSpeed(moveSpeed) : moveSpeed;
    const Vec3 p = GetTransform().Position();
    // Scaled by the frame's time, so speed does not depend on the frame rate: 3 units per second
    // over 0.02 seconds is 0.06.
    const Vec2 step = direction * (speed * engine::Time::deltaTime());
    // Moves the transform directly, not through the body's velocity, and keeps z at 0.
    GetTransform().SetPosition({p.x + step.x, p.y + step.y, 0});
    SetRunning(true);
}

// A target straight above or below gives 0 and keeps the present facing, so the sprite does not
// flicker.
void FlyEnemy::Face(float directionX) {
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
    // The angle turns the shot object, while the bullet gets the vector itself: an aim of (0, 1)
    // gives 90 degrees.
    const float angle = std::atan2(attackAimDirection.y, attackAimDirection.x) * engine::math::Rad2Deg;
    if (engine::SceneObject* shot = engine::Instantiate(bulletPrefab, Muzzle(), angle))
        if (auto* bullet = shot->GetComponent<Bullet>()) bullet->Initialize(attackAimDirection);
    // Not reached without a bullet template, so such a flyer gets no freeze after its attack.
    StartRoutine(FreezeFor(freezeTimeAfterAttack));
}

// ---- Damage and death

bool FlyEnemy::TakeHit(const Hit& hit) {
    // A hit of 0 can still carry a status; it shows no number and starts no hit freeze.
    if (hit.amount > 0) TakeDamage(hit.amount);
    if (CanSuffer(hit.status))
        if (auto* s = status_.Get()) s->Apply(hit.status);
    // The hit counts as taken even when its status is one the flyer cannot suffer.
    return true;
}

void FlyEnemy::TakeDamage(int damage) {
    DamagePopup::Show(damage, damagePopupPrefab, popUpText.Get(), GetTransform());
    health -= damage;
    if (health <= 0) BeginRemoval(kRemovalDelay);
    if (rb_) StartRoutine(FreezeFor(freezeTimeAfterTakeDamage));
}

// Unlike TakeDamage it starts no freeze, so damage over time does not hold the flyer in place.
void FlyEnemy::TickDamage(int amount) {
    health -= amount;
    DamagePopup::Show(amount, damagePopupPrefab, popUpText.Get(), GetTransform());
    if (health <= 0) BeginRemoval(kRemovalDelay);
}

void FlyEnemy::Die() { BeginRemoval(kRemovalDelay); }

void FlyEnemy::DieWithEffect() {
    if (deathEffectPrefab)
        if (auto* fx = engine::Instantiate(deathEffectPrefab, GetTransform().Position())) engine::Destroy(fx, kDeathEffectLifetime);
    BeginRemoval(kRemovalDelay);
}

// Several lethal hits may land during the delay; the flag lets only the first start the routine,
// so one crystal at most is dropped.
void FlyEnemy::BeginRemoval(float delay) {
    moveSpeed = 0;
    if (removing_) return;
    removing_ = true;
    StartRoutine(DelayedDestroy(delay));
}

engine::Routine FlyEnemy::FreezeFor(float seconds) {
    // The first freeze to end clears the shared flag, as on the ground enemy.
    isFrozen = true;
    // A freeze of 1 second begun at 0 and one of 0.5 begun at 0.2 both end at 0.7.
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

// ---- Status effects: the flyer's rows, run by its StatusEffects

void FlyEnemy::MintFreeze() {
    if (auto* s = status_.Get()) s->MintFreeze();
}

void FlyEnemy::Panic() {
    if (auto* s = status_.Get()) s->Panic();
}

void FlyEnemy::StenchBang() {
    if (auto* s = status_.Get()) s->StenchBang();
}

engine::SceneObject* FlyEnemy::EffectPoint() const {
    // The visuals sit on the flyer itself when the template names no point.
    engine::SceneObject* point = effectPoint.Get();
    return point ? point : &Object();
}

const engine::ObjectTemplate& FlyEnemy::Visual(StatusKind kind) const {
    // The function returns a reference, so the empty fallback is static; a plain local would be
    // gone once the call returns.
    static const engine::ObjectTemplate kNone;
    switch (kind) {
        case StatusKind::MintFreeze: return mintFreezeEffectPrefab;
        case StatusKind::Panic: return panicEffectPrefab;
        case StatusKind::StenchBang: return stenchBangEffectPrefab;
        default: return kNone;
    }
}

}  // namespace game
