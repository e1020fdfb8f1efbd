#pragma once
// The ranged enemy: flies straight at the hero over everything (it moves its transform, not a
// velocity), stops at attackRange and fires a Bullet every attackCooldown seconds at the hit
// frame of its attack clip. It chases only the hero, never a shadow clone. It takes damage
// and the mint freeze, panic and stench bang like a ground enemy, under the same operation
// names; it has no burns, honey or full freeze. Its death counts no kill, lowers no spawner
// and leaves a crystal only in a story level that is still running.
//
// The object carries the tag "Enemy" on the layer "Enemy", a dynamic Body2D with a trigger
// collider (so weapons find it and walls do not stop it), a SpriteRenderer and an Animator
// with "IsRunning" (bool) and "AttackTrigger" (trigger) whose attack clip calls Shoot.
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

class FlyEnemy : public engine::Component {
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
    bool isMintFrozen = false;
    engine::Ref<engine::SceneObject> activeMintFreezeEffect;
    engine::Ref<engine::SceneObject> activePanicEffect;
    engine::Vec2 attackAimDirection{1, 0};    // unit

    // ---- Damage and status interface (the ground enemy's names)
    void TakeDamage(int damage);
    bool IsDead() const { return health <= 0; }
    void Die();
    void DieWithEffect();
    void MintFreeze();
    void Panic();
    void StenchBang();
    void CreateCrystal(engine::Vec3 position);
    // The attack clip's hit frame.
    void Shoot();

    static constexpr float kMintFreezeSeconds = 5;
    static constexpr float kMintFreezeSpeedFactor = 0.5f;
    static constexpr float kPanicSeconds = 3;
    static constexpr float kStenchBangRadius = 1;  // world units
    static constexpr int kStenchBangDamage = 3;
    static constexpr float kRemovalDelay = 0.1f, kDeathEffectLifetime = 0.41f, kStenchBangEffectLifetime = 0.5f;

    void Awake() override;
    void Update() override;
    bool Call(std::string_view op) override { return CallByName(this, op, {{"Shoot", &FlyEnemy::Shoot}}); }

private:
    engine::SceneObject* FindClosestTarget() const;
    void MoveEnemy(engine::Vec2 direction);
    void Flip(float directionX);
    void SetRunning(bool running);
    void ShowDamagePopup(int damage);
    void BeginRemoval(float delay);
    engine::Vec3 Muzzle() const;

    engine::Routine FreezeFor(float seconds);
    engine::Routine DelayedDestroy(float delay);
    engine::Routine MintFreezeRoutine();
    engine::Routine PanicRoutine(engine::Vec2 direction);

    engine::Ref<engine::Body2D> rb_;
    engine::Ref<engine::render::Animator> animator_;
    engine::Ref<engine::render::SpriteRenderer> sprite_;
    bool removing_ = false;  // one removal, however many lethal hits arrive
};

}  // namespace game
