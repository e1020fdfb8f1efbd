#pragma once
// The ranged enemy: flies straight at the hero over everything (it moves its transform, not a
// velocity), stops at attackRange and fires a Bullet every attackCooldown seconds at the hit
// frame of its attack clip. It chases only the hero, never a shadow clone. It takes hits
// (Damageable) and the mint freeze, panic and stench bang like a ground enemy, under the same
// operation names, run by its StatusEffects with the flyer's table (kFlyingEnemy); burns,
// honey and the full freeze do not take on it. Its death counts no kill, lowers no spawner
// and leaves a crystal only in a story level that is still running.
//
// The object carries the tag "Enemy" on the layer "Enemy", a dynamic Body2D with a trigger
// collider (so weapons find it and walls do not stop it), a SpriteRenderer, an Animator with
// "IsRunning" (bool) and "AttackTrigger" (trigger) whose attack clip calls Shoot, and a
// StatusEffects (added when the template left it out).
#include <string>
#include <string_view>
#include <vector>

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

class FlyEnemy : public engine::Component, public Damageable, public StatusFlags, private StatusHost {
public:
    // ---- Tuning (class defaults; each template sets its own)
    float moveSpeed = 3;                    // world units per second
    int health = 50;
    engine::ObjectTemplate bulletPrefab;    // none: the attack is harmless
    engine::Ref<engine::SceneObject> shotPoint;  // the muzzle; none: the enemy's centre
    float attackRange = 5;                  // world units: at or below it shoots instead of flying
    float attackCooldown = 2;               // seconds between shots
    float freezeTimeAtStart = 1;            // seconds
    float freezeTimeAfterAttack = 0.5f;     // seconds, from the moment the bullet leaves
    float freezeTimeAfterTakeDamage = 1;    // seconds

    engine::Ref<engine::SceneObject> effectPoint;  // where the panic visual appears
    engine::Ref<engine::ui::Text> popUpText;       // optional: shows the last damage as "-N"
    engine::ObjectTemplate damagePopupPrefab, deathEffectPrefab, stenchBangEffectPrefab, crystalPrefab;
    engine::ObjectTemplate mintFreezeEffectPrefab, panicEffectPrefab;

    // ---- Run-time state
    engine::Ref<engine::SceneObject> target;  // the hero while it is there
    float lastAttackTime = 0;                 // game time of the last shot
    bool isFrozen = false;                    // start, attack and hit freezes share it
    // isMintFrozen and the active mint freeze and panic effects come with StatusFlags.
    engine::Vec2 attackAimDirection{1, 0};    // unit

    // ---- Damage and status interface (the ground enemy's names)
    void TakeDamage(int damage);
    bool IsDead() const override { return health <= 0; }
    void Die();
    void DieWithEffect();
    void MintFreeze();
    void Panic();
    void StenchBang();
    void CreateCrystal(engine::Vec3 position);
    // The attack clip's hit frame.
    void Shoot();

    // Damageable: the amount through TakeDamage, then the status when a flyer can have it.
    bool TakeHit(const Hit& hit) override;

    // The flyer's status rows: the ground enemy's mint freeze, panic and stench bang; the
    // others last nothing and hurt nothing (a burn spreading from the ground does not catch).
    static const StatusEffects::Table kFlyingEnemy;
    static bool CanSuffer(StatusKind kind);

    static constexpr float kRemovalDelay = 0.1f, kDeathEffectLifetime = 0.41f;  // seconds

    StatusEffects* Status() const { return status_.Get(); }

    void Awake() override;
    void OnEnable() override;
    // From the pool: back to the template's numbers, a new life begins when it is enabled.
    void OnReuse() override;
    void Update() override;
    bool Call(std::string_view op) override { return CallByName(this, op, {{"Shoot", &FlyEnemy::Shoot}}); }

private:
    engine::SceneObject* FindClosestTarget();
    void MoveEnemy(engine::Vec2 direction);
    void BeginRemoval(float delay);
    engine::Vec3 Muzzle() const;

    engine::Routine FreezeFor(float seconds);
    engine::Routine DelayedDestroy(float delay);

    // StatusHost
    StatusFlags& Flags() override { return *this; }
    void TickDamage(int amount) override;
    bool Alive() const override { return health > 0; }
    float& Speed() override { return moveSpeed; }
    engine::SceneObject* Threat() const override { return target.Get(); }
    engine::SceneObject* EffectPoint() const override;
    const engine::ObjectTemplate& Visual(StatusKind kind) const override;
    void Face(float directionX) override;
    void SetRunning(bool running) override;
    void DieFromStatus() override { BeginRemoval(kRemovalDelay); }
    float SpreadRadius() const override { return 0; }
    float SpreadYOffset() const override { return 0; }

    engine::Ref<engine::Body2D> rb_;
    engine::Ref<engine::render::Animator> animator_;
    engine::Ref<engine::render::SpriteRenderer> sprite_;
    engine::Ref<StatusEffects> status_;
    std::vector<engine::SceneObject*> heroes_;  // the search's storage, kept between searches
    bool removing_ = false;  // one removal, however many lethal hits arrive
    // What a life changes, as the template built it.
    float builtMoveSpeed_ = 0;
    int builtHealth_ = 0;
    bool builtFlipX_ = false;
    bool reused_ = false;
    std::string shotPointName_, effectPointName_;  // the template's children those points name
    // Every life's start: the hero to fly at, a ready shot and the start freeze.
    void BeginLife();
    void FindParts();
};

}  // namespace game
