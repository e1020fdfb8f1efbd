#pragma once
// The hero's health: takes every hit the hero receives, keeps the health bar, runs the four
// skill shields (regular, mint, fire, sun) with one shared shield health and a 10 s return
// after the last drop, regenerates, shrinks the hero while the dodge skill is held, flashes
// on hits, and ends the hero's life by handing over to the level controller.
//
// The hero's health is the stats store's: every heal (regeneration here, crystals, vampirism,
// skills) adds to it there, and the bar (a float, as sliders keep it) follows its change
// event. A health hit starts from the bar's value and writes the result to the store.
// One per scene, reached through Instance(); a second copy destroys its own object.
//
// Damage intake (TakeDamage): invulnerable -> ignored (false); else the sun, mint, regular
// or fire shield that is up takes the whole hit; else health = truncated bar - damage, and
// 0 or less is death (bar and store keep their value). As a Damageable the hero takes every
// hit the same way and its shield answers a blow from something that can be hurt.
//
// The four shields are rows of one table (kShields in the source: log texts, fields, skill,
// what touching and what striking it does to an enemy); the named operations below are thin
// entries into that table.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "game/core/Damageable.h"

namespace engine {
class Collider2D;
class CapsuleCollider2D;
class Collision2D;
namespace audio {
class AudioClip;
class AudioSource;
}  // namespace audio
namespace render {
class Animator;
class SpriteRenderer;
}  // namespace render
namespace ui {
class Slider;
}
}  // namespace engine

namespace game {

class CameraFollow;
class Skill;

class PlayerHealth : public engine::Component, public Damageable {
public:
    static PlayerHealth* Instance();

    // ---- Fields (the hero template sets the templates, bars and sounds)
    engine::Ref<engine::ui::Slider> slider;         // optional view of the health bar
    engine::ObjectTemplate deathEffectPrefab;       // where the hero dies, removed after 2 s
    engine::ObjectTemplate TeleportEffect;          // where the hero leaves the level, removed after 1.2 s
    float damageFlashDuration = 0.1f;               // seconds
    engine::Ref<engine::render::SpriteRenderer> spriteRenderer;
    engine::Color originalColor = engine::Color::White();
    engine::Ref<engine::render::Animator> animator;
    std::vector<engine::Ref<engine::Collider2D>> colliders;  // own and children's
    engine::Ref<engine::CapsuleCollider2D> capsuleCollider;
    engine::Vec3 initialScale{1, 1, 1};             // base of the dodge shrink

    engine::ObjectTemplate shieldPrefab;
    int maxShieldHealth = 50;                       // each fresh shield, every kind
    float cooldownDuration = 10;                    // seconds before a broken shield returns
    engine::Ref<engine::SceneObject> shieldIcon;
    engine::Ref<engine::ui::Slider> shieldSlider;
    engine::render::Material defaultMaterial = engine::render::Material::Default();
    engine::render::Material flashMaterial = engine::render::Material::Flash({0.75f, 0.95f, 1, 1});
    engine::render::Material flashMaterialHealth = engine::render::Material::Flash({1, 0.3f, 0.25f, 1});

    engine::Ref<engine::SceneObject> shieldInstance;
    int currentShieldHealth = 0;  // of the shield that is up, whichever kind
    bool isShieldActive = false, isShieldSkillActive = false;
    engine::ObjectTemplate mintShieldPrefab;
    engine::Ref<engine::SceneObject> mintShieldInstance;
    bool isMintShieldActive = false, isMintShieldSkillActive = false;
    engine::ObjectTemplate fireShieldPrefab;
    engine::Ref<engine::SceneObject> fireShieldInstance;
    bool isFireShieldActive = false, isFireShieldSkillActive = false;
    engine::ObjectTemplate sunShieldPrefab;
    engine::Ref<engine::SceneObject> sunShieldInstance;
    bool isSunShieldActive = false, isSunShieldSkillActive = false;

    engine::Ref<CameraFollow> cameraFollow;  // shaken on health hits
    bool isInvulnerable = false;  // for a while (revive, teleport)
    // A test option for soak runs and benchmarks (`--invulnerable`, the horde Arena): every
    // hit is ignored for the whole run.
    bool unkillable = false;

    engine::Ref<engine::audio::AudioSource> sfxSource;
    const engine::audio::AudioClip* damageClip = nullptr;
    float damageVolume = 0.9f;
    const engine::audio::AudioClip* shieldHitClip = nullptr;
    float shieldHitVolume = 0.8f;
    const engine::audio::AudioClip* deathClip = nullptr;
    float deathVolume = 1.0f;

    static constexpr float kDodgeScale = 0.8f;
    static constexpr float kDeathEffectLifetime = 2, kTeleportEffectLifetime = 1.2f;  // seconds
    static constexpr float kShakeDuration = 0.2f, kShakeAmplitude = 1;  // a health hit's camera shake

    // ---- Operations
    // False only when the hit was ignored for invulnerability.
    bool TakeDamage(int damage);
    // Damageable: TakeDamage, then the shield's answer to the striker (see kShields).
    bool TakeHit(const Hit& hit) override;
    // The bar's value, truncated.
    int CurrentHealth() const;
    // The bar only; the store is not written.
    void SetHealth(int health);
    void SetMaxHealth(int health);
    void SetMaxHealthAndSlider(int health);
    float BarValue() const { return barValue_; }
    float BarMax() const { return barMax_; }
    // The bar's raw value, for views and tests that need the fraction a slider may keep.
    void SetBarValue(float value);

    void ActivateInvulnerability(float duration);
    void RestoreHealth();
    void Die();
    void Teleport();

    void OnHealthChanged();
    void OnMaxHealthChanged();
    void OnDodgeChanged();
    void OnShieldSkillChanged();
    void OnMintShieldSkillChanged();
    void OnFireShieldSkillChanged();
    void OnSunShieldSkillChanged();

    void ActivateShield();
    void ActivateMintShield();
    void ActivateFireShield();
    void ActivateSunShield();
    void DeactivateShield();
    void DeactivateMintShield();
    void DeactivateFireShield();
    void DeactivateSunShield();
    bool AnyShieldActive() const { return isShieldActive || isMintShieldActive || isFireShieldActive || isSunShieldActive; }
    // The shield's effect on an enemy that touches it.
    void ApplyShieldReactiveEffect(Damageable& enemy);
    // The four kinds, indexing the shield table.
    enum class ShieldKind { Regular, Mint, Fire, Sun };
    bool IsShieldReturnPending() const { return shieldReturn_.IsRunning(); }

    void Awake() override;
    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    struct ShieldRow;
    static const ShieldRow kShields[4];
    static const ShieldRow& Row(ShieldKind kind);
    // The first shield up in this order, or null.
    const ShieldRow* FirstUp(const ShieldKind (&order)[4]) const;

    void OnEnemyContact(engine::Collider2D& other);
    void OnSkillChanged(ShieldKind kind);
    // Raises one kind: nothing when it is up or has no instance (the regular one also needs
    // its skill).
    void RaiseShield(ShieldKind kind);
    void DropShield(ShieldKind kind);
    void ShowShieldHud(bool show);
    void RefreshShieldBar();
    void ApplyDodge();
    void SetColliders(bool enabled);
    void PlaySound(const engine::audio::AudioClip* clip, float volume);
    engine::SceneObject* CreateShieldInstance(const engine::ObjectTemplate& prefab);
    static bool SkillActive(const Skill* skill);

    engine::Routine HealthLogRoutine();
    engine::Routine RegenerationRoutine();
    engine::Routine InvulnerabilityRoutine(float duration);
    engine::Routine ShieldReturnRoutine();
    engine::Routine FlashHealth();
    engine::Routine FlashShield();

    float barValue_ = 100, barMax_ = 100;
    engine::RoutineHandle shieldReturn_;
    engine::Connection storeConnections_[7];
};

}  // namespace game
