#pragma once
// An ordinary ground enemy: chases the nearest of the hero and a shadow clone, stops and
// attacks in reach, freezes briefly after spawning, after each attack and after each hit,
// takes damage from everything the hero has, suffers the status effects, and on death counts
// a kill, leaves one crystal and goes 0.1 s later.
//
// Its public operations are the damage and status interface every weapon, summon and ability
// uses on ground enemies. The object carries the tag "Enemy", lies on the layer "Enemy" (on
// "FrozenEnemies" while fully frozen), and has a Body2D moved by velocity, a SpriteRenderer
// mirrored to face its motion and an Animator with "IsRunning" (bool) and "AttackTrigger"
// (trigger); the attack clip's event calls OnAttack at the hit frame.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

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

class EnemyController : public engine::Component {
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

    // ---- Run-time state
    engine::Ref<engine::SceneObject> target;  // chased and attacked; none when nobody is there
    float lastAttackTime = 0;                 // game time of the last attack
    bool isFrozen = false;      // the short stop after creation, an attack or a hit (shared)
    bool isFullFrozen = false;
    bool isMintFrozen = false;
    bool isHoneySlowed = false;
    bool isBurned = false;
    bool isSmallBurning = false;
    engine::Ref<engine::SceneObject> activeMintFreezeEffect;
    engine::Ref<engine::SceneObject> activePanicEffect;
    engine::Ref<engine::SceneObject> activeHoneySlowEffect;

    // ---- Damage and status interface
    void TakeDamage(int damageAmount);
    bool IsDead() const { return health <= 0; }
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

    // Durations and amounts of the status effects.
    static constexpr int kBurnTicks = 5, kBurnTickDamage = 3;
    static constexpr int kSmallBurnTicks = 3, kSmallBurnTickDamage = 2;
    static constexpr int kFullFreezeTicks = 3, kFullFreezeTickDamage = 3;
    static constexpr float kMintFreezeSeconds = 5;
    static constexpr float kMintFreezeSpeedFactor = 0.5f;
    static constexpr float kHoneySlowRampSeconds = 3, kHoneySlowHoldSeconds = 3;
    static constexpr float kHoneySlowSpeed = 0.5f;  // world units per second, absolute
    static constexpr float kPanicSeconds = 3;
    static constexpr float kBurnSpreadChance = 0.6f, kBurnTickSpreadChance = 0.3f;
    static constexpr float kStenchBangRadius = 1;
    static constexpr int kStenchBangDamage = 3;
    static constexpr float kRemovalDelay = 0.1f, kDeathEffectLifetime = 0.41f, kStenchBangEffectLifetime = 0.5f;

    void Awake() override;
    void Update() override;
    bool Call(std::string_view op) override { return CallByName(this, op, {{"OnAttack", &EnemyController::OnAttack}}); }

private:
    engine::SceneObject* FindClosestTarget() const;
    void MoveEnemy(engine::Vec2 direction);
    void Attack();
    void Flip(float directionX);
    void ShowDamagePopup(int damageAmount);
    void SetRunning(bool running);
    void SetVelocity(engine::Vec2 velocity);
    // Every other ground enemy on the "Enemy" layer within the circle, each once.
    template <typename Fn>
    void ForEachOtherEnemyNear(engine::Vec2 centre, float radius, Fn&& fn);
    void TrySmallBurnNearbyEnemies(float chance);
    engine::SceneObject* CreateEffect(const engine::ObjectTemplate& prefab);

    engine::Routine FreezeFor(float seconds);
    engine::Routine DelayedDestroy(float delay);
    engine::Routine BurnRoutine();
    engine::Routine SmallBurnRoutine();
    engine::Routine FullFreezeRoutine();
    engine::Routine MintFreezeRoutine();
    engine::Routine HoneySlowRoutine();
    engine::Routine PanicRoutine(engine::Vec2 direction);

    engine::Ref<engine::Body2D> rb_;
    engine::Ref<engine::render::Animator> animator_;
    engine::Ref<engine::render::SpriteRenderer> sprite_;
};

}  // namespace game
