#pragma once
// An ordinary ground enemy: chases the nearest of the hero and a shadow clone, stops and
// attacks in reach, freezes briefly after spawning, after each attack and after each hit,
// takes damage from everything the hero has, suffers the status effects, and on death counts
// a kill, leaves one crystal and goes 0.1 s later.
//
// The controller is the enemy's record (its tuning and state, under the names the game uses)
// and its public face: the damage and status interface every weapon, summon and ability uses
// on ground enemies, and its Damageable. The work is done by small parts that the enemy
// template composes (assets/enemies/EnemyKinds.json lists them per kind):
//   EnemyChase      the frame tick: target choice, chase, flip, the shared short freeze
//   EnemyAttack     reach and cooldown, the swing, the hit at the animation's hit frame
//   EnemyLife       damage, popups, death, the removal routine and the crystal
//   StatusEffects   burn, small burn, full and mint freeze, honey slow, panic, stench bang
// An enemy built by hand with the controller alone gets all four.
//
// The object carries the tag "Enemy", lies on the layer "Enemy" (on "FrozenEnemies" while
// fully frozen), and has a Body2D moved by velocity, a SpriteRenderer mirrored to face its
// motion and an Animator with "IsRunning" (bool) and "AttackTrigger" (trigger); the attack
// clip's event calls OnAttack at the hit frame.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/core/Damageable.h"
#include "game/enemies/StatusEffects.h"

namespace engine {
class Body2D;
namespace render {
class Animator;
class SpriteRenderer;
}  // namespace render
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class EnemyAttack;
class EnemyChase;
class EnemyLife;

class EnemyController : public engine::Component, public Damageable, public StatusFlags, private StatusHost {
public:
    // ---- Tuning (class defaults; each template sets its own)
    float moveSpeed = 3;                   // world units per second
    int health = 50;                       // dies at 0 or less
    int damage = 10;                       // per attack on the hero or a clone
    float attackRange = 1.5f;              // world units, planar distance to the target
    float attackCooldown = 1;              // seconds of game time between two attacks
    float freezeTimeAfterAttack = 1;       // seconds
    float freezeTimeAtStart = 1;           // seconds
    float freezeTimeAfterTakeDamage = 1;   // seconds
    float burnRadius = 0.5f;               // world units, the burn-spreading circle
    float burnYOffset = 0;                 // world units, its centre above the enemy's position

    // ---- Run-time state (next to the tuning and the status flags: a crowd's tick reads these
    // three together every frame, so they share as few cache lines as they can)
    engine::Ref<engine::SceneObject> target;  // chased and attacked; none when nobody is there
    float lastAttackTime = 0;                 // game time of the last attack
    bool isFrozen = false;      // the short stop after creation, an attack or a hit (shared)
    // isFullFrozen, isMintFrozen, isHoneySlowed, isBurned, isSmallBurning and the active
    // effect instances come with StatusFlags.

    engine::Ref<engine::SceneObject> effectPoint;  // where status visuals appear (none: no visuals)
    engine::Ref<engine::ui::Text> popUpText;       // optional: shows the last damage as "-N"
    engine::ObjectTemplate damagePopupPrefab;      // floating number, a child of the enemy
    engine::ObjectTemplate deathEffectPrefab;      // at death, removed after 0.41 s
    engine::ObjectTemplate stenchBangEffectPrefab; // removed after 0.5 s
    engine::ObjectTemplate crystalPrefab;          // left at death
    engine::ObjectTemplate burnEffectPrefab;
    engine::ObjectTemplate mintFreezeEffectPrefab;
    engine::ObjectTemplate fullFreezeEffectPrefab;
    engine::ObjectTemplate panicEffectPrefab;
    engine::ObjectTemplate honeySlowEffectPrefab;

    // ---- Damage and status interface
    void TakeDamage(int damageAmount);
    bool IsDead() const override { return health <= 0; }
    void Die();
    // Level end: a death effect and removal, no kill counted.
    void DieWithEffect();
    void Burn();
    void SmallBurn();
    void FullFreeze();
    void MintFreeze();
    void HoneySlow();
    void Panic();
    void StenchBang();
    void CreateCrystal(engine::Vec3 position);
    // The attack animation's hit frame.
    void OnAttack();

    // Damageable: the amount through TakeDamage (when there is one), then the status.
    bool TakeHit(const Hit& hit) override;

    static constexpr float kRemovalDelay = 0.1f, kDeathEffectLifetime = 0.41f;  // seconds
    static constexpr float kStenchBangEffectLifetime = 0.5f;                     // seconds

    // The parts (null when the template left one out).
    EnemyChase* Chase() const;
    EnemyAttack* AttackPart() const;
    EnemyLife* Life() const;
    StatusEffects* Status() const { return status_; }

    void Awake() override;
    void OnEnable() override;
    // From the pool: back to the template's numbers, a new life begins when it is enabled.
    void OnReuse() override;
    bool Call(std::string_view op) override { return CallByName(this, op, {{"OnAttack", &EnemyController::OnAttack}}); }

private:
    // The tuning a life may change, as the template built it.
    struct Tuning {
        float moveSpeed, attackRange, attackCooldown, freezeTimeAfterAttack, freezeTimeAtStart,
            freezeTimeAfterTakeDamage, burnRadius, burnYOffset;
        int health, damage;
    };
    Tuning CurrentTuning() const;
    // What every life starts with: the hero to chase, a ready attack and the start freeze.
    void BeginLife();
    void FindParts();

    // StatusHost
    StatusFlags& Flags() override { return *this; }
    void TickDamage(int amount) override;
    bool Alive() const override { return health > 0; }
    float& Speed() override { return moveSpeed; }
    engine::SceneObject* Threat() const override { return target.Get(); }
    engine::SceneObject* EffectPoint() const override { return effectPoint.Get(); }
    const engine::ObjectTemplate& Visual(StatusKind kind) const override;
    void Face(float directionX) override;
    void SetRunning(bool running) override;
    void DieFromStatus() override { Die(); }
    float SpreadRadius() const override { return burnRadius; }
    float SpreadYOffset() const override { return burnYOffset; }

    // Its parts live and die with it (nothing removes one on its own): plain pointers, read
    // by every insect's tick.
    EnemyChase* chase_ = nullptr;
    EnemyAttack* attack_ = nullptr;
    EnemyLife* life_ = nullptr;
    StatusEffects* status_ = nullptr;
    Tuning built_{};
    std::string effectPointName_;  // the template's child that effectPoint names
    bool reused_ = false;
};

}  // namespace game
