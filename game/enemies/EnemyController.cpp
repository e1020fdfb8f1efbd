/*
 * Sets up one ground enemy's record, restarts it for each pooled life and passes damage and status
 * calls on to the part that does the work. Awake finds or adds the parts, binds them, saves the
 * tuning and begins the first life; a later life is restored in OnReuse and begun in OnEnable. The
 * parts write back into this record, so its fields are their shared state. A part the template
 * left out makes its calls do nothing.
 */
#include "game/enemies/EnemyController.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/enemies/EnemyAttack.h"
#include "game/enemies/EnemyChase.h"
#include "game/enemies/EnemyLife.h"

namespace game {

void EnemyController::Awake() {
    engine::SceneObject& o = Object();
    // Built by hand with the controller alone: the whole ground enemy.
    if (!o.GetComponent<EnemyChase>() && !o.GetComponent<EnemyAttack>() && !o.GetComponent<EnemyLife>() &&
        !o.GetComponent<StatusEffects>()) {
        o.AddComponent<EnemyChase>();
        o.AddComponent<EnemyAttack>();
        o.AddComponent<EnemyLife>();
        o.AddComponent<StatusEffects>();
    }
    // Looked up after the additions above, so a hand-built enemy gets pointers to its new parts
    // too.
    FindParts();
    // Binding comes before BeginLife: the freeze started there writes isFrozen through the pointer
    // the chase receives here.
    if (auto* c = chase_) c->Bind(*this);
    if (auto* a = attack_) a->Bind(*this);
    if (auto* l = life_) l->Bind(*this);
    if (auto* s = status_) s->Bind(*this);
    // Saved before any hit or status can change the numbers; OnReuse copies them back.
    built_ = CurrentTuning();
    // The name outlives the reference, which is empty after parking, and lets OnReuse find the
    // child again.
    if (const engine::SceneObject* point = effectPoint.Get()) effectPointName_ = point->Name();
    BeginLife();
}

void EnemyController::FindParts() {
    engine::SceneObject& o = Object();
    chase_ = o.GetComponent<EnemyChase>();
    attack_ = o.GetComponent<EnemyAttack>();
    life_ = o.GetComponent<EnemyLife>();
    status_ = o.GetComponent<StatusEffects>();
}

void EnemyController::BeginLife() {
    // The chase picks no target while frozen, so the hero stays the target through the start
    // freeze.
    target = engine::FindWithTag("Player");
    // Makes the first attack ready at any game time: with a cooldown of 1, time 0 gives 0 - (-1) =
    // 1, which already meets it.
    lastAttackTime = -attackCooldown;
    if (auto* c = chase_) c->FreezeFor(freezeTimeAtStart);
}

EnemyController::Tuning EnemyController::CurrentTuning() const {
    // Filled by position, so the order must follow Tuning's declaration: the eight floats first,
    // then health and damage. A new tuning field needs a place here and a line in OnReuse.
    return {moveSpeed, attackRange, attackCooldown, freezeTimeAfterAttack, freezeTimeAtStart,
            freezeTimeAfterTakeDamage, burnRadius, burnYOffset, health, damage};
}

void EnemyController::OnReuse() {
    // Death zeroes the speed, honey lowers it, hits take the health; the status part has
    // already cleared its own flags.
    moveSpeed = built_.moveSpeed;
    attackRange = built_.attackRange;
    attackCooldown = built_.attackCooldown;
    freezeTimeAfterAttack = built_.freezeTimeAfterAttack;
    freezeTimeAtStart = built_.freezeTimeAtStart;
    freezeTimeAfterTakeDamage = built_.freezeTimeAfterTakeDamage;
    burnRadius = built_.burnRadius;
    burnYOffset = built_.burnYOffset;
    health = built_.health;
    damage = built_.damage;
    target.Reset();
    isFrozen = false;  // its routine ended with the last life
    // References into the object itself read empty once it was parked, like everyone else's.
    FindParts();
    if (!effectPointName_.empty())
        if (engine::Transform* point = GetTransform().Find(effectPointName_)) effectPoint = &point->Owner();
    // Leaves the start of the life to OnEnable.
    reused_ = true;
}

void EnemyController::OnEnable() {
    // Routines run only on an active object, so the new life starts here, not in OnReuse.
    if (!reused_) return;
    // Cleared so that switching the object off and on within one life does not reset its target
    // and cooldown or freeze it again. On the first enable the flag is still false, because Awake
    // has already begun that life.
    reused_ = false;
    BeginLife();
}

EnemyChase* EnemyController::Chase() const { return chase_; }
EnemyAttack* EnemyController::AttackPart() const { return attack_; }
EnemyLife* EnemyController::Life() const { return life_; }

// ---- Damage, death and the attack: the parts do the work

bool EnemyController::TakeHit(const Hit& hit) {
    // A hit with no amount can still carry a status, and one with both deals its damage first.
    if (hit.amount > 0) TakeDamage(hit.amount);
    if (hit.status != StatusKind::None)
        if (auto* s = status_) s->Apply(hit.status);
    // The hit counts as taken even when the part that would handle it is absent.
    return true;
}

void EnemyController::TakeDamage(int damageAmount) {
    if (auto* l = life_) l->TakeDamage(damageAmount);
}

void EnemyController::TickDamage(int amount) {
    if (auto* l = life_) l->TickDamage(amount);
}

void EnemyController::Die() {
    if (auto* l = life_) l->Die();
}

void EnemyController::DieWithEffect() {
    if (auto* l = life_) l->DieWithEffect();
}

void EnemyController::CreateCrystal(engine::Vec3 position) {
    if (auto* l = life_) l->CreateCrystal(position);
}

void EnemyController::OnAttack() {
    if (auto* a = attack_) a->OnAttack();
}

// ---- Status effects

void EnemyController::Burn() {
    if (auto* s = status_) s->Burn();
}
void EnemyController::SmallBurn() {
    if (auto* s = status_) s->SmallBurn();
}
void EnemyController::FullFreeze() {
    if (auto* s = status_) s->FullFreeze();
}
void EnemyController::MintFreeze() {
    if (auto* s = status_) s->MintFreeze();
}
void EnemyController::HoneySlow() {
    if (auto* s = status_) s->HoneySlow();
}
void EnemyController::Panic() {
    if (auto* s = status_) s->Panic();
}
void EnemyController::StenchBang() {
    if (auto* s = status_) s->StenchBang();
}

const engine::ObjectTemplate& EnemyController::Visual(StatusKind kind) const {
    // The result is a reference, so the empty template must outlive the call.
    static const engine::ObjectTemplate kNone;
    switch (kind) {
        case StatusKind::Burn:
        case StatusKind::SmallBurn: return burnEffectPrefab;
        case StatusKind::FullFreeze: return fullFreezeEffectPrefab;
        case StatusKind::MintFreeze: return mintFreezeEffectPrefab;
        case StatusKind::HoneySlow: return honeySlowEffectPrefab;
        case StatusKind::Panic: return panicEffectPrefab;
        case StatusKind::StenchBang: return stenchBangEffectPrefab;
        case StatusKind::None: break;
    }
    return kNone;
}

void EnemyController::Face(float directionX) {
    if (auto* c = chase_) c->Flip(directionX);
}

void EnemyController::SetRunning(bool running) {
    if (auto* c = chase_) c->SetRunning(running);
}

}  // namespace game
