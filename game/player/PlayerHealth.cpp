#include "game/player/PlayerHealth.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Saturating.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatus.h"
#include "engine/core/SingleInstance.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Slider.h"
#include "game/LaunchOptions.h"
#include "game/core/GameModeContext.h"
#include "game/core/LogFormat.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/LevelControl.h"
#include "game/player/CameraFollow.h"
#include "game/skills/FireShieldSkill.h"
#include "game/skills/MintShieldSkill.h"
#include "game/skills/ShieldSkill.h"
#include "game/skills/SunShieldSkill.h"

namespace game {

using Instances = engine::SingleInstance<PlayerHealth>;

PlayerHealth* PlayerHealth::Instance() { return Instances::Get(); }

void PlayerHealth::Awake() { Instances::Claim(this, /*persistent=*/false); }

void PlayerHealth::Start() {
    StartRoutine(HealthLogRoutine());

    if (!spriteRenderer) spriteRenderer = GetComponent<engine::render::SpriteRenderer>();
    if (!spriteRenderer) spriteRenderer = Object().GetComponentInChildren<engine::render::SpriteRenderer>();
    originalColor = spriteRenderer ? spriteRenderer->GetColor() : engine::Color::White();
    if (!animator) animator = GetComponent<engine::render::Animator>();
    colliders.clear();
    for (engine::Collider2D* c : GetComponentsInChildren<engine::Collider2D>(true)) colliders.emplace_back(c);
    if (!capsuleCollider) capsuleCollider = GetComponent<engine::CapsuleCollider2D>();
    initialScale = GetTransform().LocalScale();

    PlayerStatsSingleton* store = PlayerStatsSingleton::Instance();
    if (store) {
        storeConnections_[0] = store->OnDodgeChanged.Connect([this] { OnDodgeChanged(); });
        storeConnections_[1] = store->OnMaxHealthChanged.Connect([this] { OnMaxHealthChanged(); });
        storeConnections_[2] = store->OnHealthChanged.Connect([this] { OnHealthChanged(); });
        storeConnections_[3] = store->OnShieldSkillChanged.Connect([this] { OnShieldSkillChanged(); });
        storeConnections_[4] = store->OnMintShieldSkillChanged.Connect([this] { OnMintShieldSkillChanged(); });
        storeConnections_[5] = store->OnFireShieldSkillChanged.Connect([this] { OnFireShieldSkillChanged(); });
        storeConnections_[6] = store->OnSunShieldSkillChanged.Connect([this] { OnSunShieldSkillChanged(); });
        ApplyDodge();
        SetMaxHealthAndSlider(store->maxHealth);
        SetBarValue(static_cast<float>(store->CurrentHealth()));
    }

    StartRoutine(RegenerationRoutine());

    shieldInstance = CreateShieldInstance(shieldPrefab);
    mintShieldInstance = CreateShieldInstance(mintShieldPrefab);
    fireShieldInstance = CreateShieldInstance(fireShieldPrefab);
    sunShieldInstance = CreateShieldInstance(sunShieldPrefab);

    ShowShieldHud(false);
    // A shield skill held from earlier levels raises its shield at once.
    OnShieldSkillChanged();
    OnMintShieldSkillChanged();
    OnFireShieldSkillChanged();
    OnSunShieldSkillChanged();
    if (AnyShieldActive()) {
        ShowShieldHud(true);
        RefreshShieldBar();
    }

    if (!sfxSource) sfxSource = GetComponent<engine::audio::AudioSource>();
    // The scene's camera follower, when the scene did not hand one over.
    if (!cameraFollow) cameraFollow = engine::FindObjectOfType<CameraFollow>();
}

engine::SceneObject* PlayerHealth::CreateShieldInstance(const engine::ObjectTemplate& prefab) {
    if (!prefab) return nullptr;
    engine::SceneObject* shield = engine::Instantiate(prefab, GetTransform().Position(), 0, &GetTransform());
    if (shield) shield->SetActive(false);
    return shield;
}

// ---- Health bar

int PlayerHealth::CurrentHealth() const { return static_cast<int>(barValue_); }

void PlayerHealth::SetBarValue(float value) {
    // A slider keeps its value inside its range.
    barValue_ = engine::math::Clamp(value, 0.0f, barMax_);
    if (auto* s = slider.Get()) s->SetValue(barValue_);
}

void PlayerHealth::SetHealth(int health) { SetBarValue(static_cast<float>(health)); }

void PlayerHealth::SetMaxHealth(int health) {
    barMax_ = static_cast<float>(health);
    if (barValue_ > barMax_) barValue_ = barMax_;
}

void PlayerHealth::SetMaxHealthAndSlider(int health) {
    SetMaxHealth(health);
    if (auto* s = slider.Get()) {
        s->SetMaxValue(barMax_);
        s->SetValue(barValue_);
    }
}

void PlayerHealth::OnHealthChanged() {
    if (PlayerStatsSingleton* store = PlayerStatsSingleton::Instance()) {
        SetBarValue(static_cast<float>(store->CurrentHealth()));
        engine::Log::Info("Health changed. New Health: " + std::to_string(store->CurrentHealth()));
    }
}

void PlayerHealth::OnMaxHealthChanged() {
    if (PlayerStatsSingleton* store = PlayerStatsSingleton::Instance()) {
        SetMaxHealthAndSlider(store->maxHealth);
        engine::Log::Info("Max Health Changed: " + std::to_string(store->maxHealth));
    }
}

// ---- Damage intake

bool PlayerHealth::TakeDamage(int damage) {
    if (isInvulnerable) {
        engine::Log::Info("Damage ignored — player is invulnerable!");
        return false;
    }

    struct ShieldHit {
        bool* active;
        const char* took;
        const char* current;
        void (PlayerHealth::*drop)();
    };
    const ShieldHit order[] = {
        {&isSunShieldActive, "Sun Shield took damage: ", ". Current Sun Shield Health: ", &PlayerHealth::DeactivateSunShield},
        {&isMintShieldActive, "Mint Shield took damage: ", ". Current Mint Shield Health: ", &PlayerHealth::DeactivateMintShield},
        {&isShieldActive, "Shield took damage: ", ". Current Shield Health: ", &PlayerHealth::DeactivateShield},
        {&isFireShieldActive, "Fire Shield took damage: ", ". Current Fire Shield Health: ", &PlayerHealth::DeactivateFireShield},
    };
    for (const ShieldHit& shield : order) {
        if (!*shield.active) continue;
        // The shield takes the whole hit; nothing passes to health.
        currentShieldHealth -= damage;
        engine::Log::Info(std::string(shield.took) + std::to_string(damage) + shield.current +
                          std::to_string(currentShieldHealth));
        if (auto* s = shieldSlider.Get()) s->SetValue(static_cast<float>(currentShieldHealth));
        PlaySound(shieldHitClip, shieldHitVolume);
        if (currentShieldHealth <= 0)
            (this->*shield.drop)();
        else
            StartRoutine(FlashShield());
        return true;
    }

    const int newHealth = CurrentHealth() - damage;
    engine::Log::Info("Player took damage: " + std::to_string(damage) + ". Current Health: " + std::to_string(newHealth));
    if (auto* cam = cameraFollow.Get()) cam->Shake(kShakeDuration, kShakeAmplitude, -1);
    if (newHealth <= 0) {
        PlaySound(deathClip, deathVolume);
        Die();
        return true;
    }
    SetBarValue(static_cast<float>(newHealth));
    if (PlayerStatsSingleton* store = PlayerStatsSingleton::Instance()) store->SetCurrentHealth(newHealth);
    PlaySound(damageClip, damageVolume);
    StartRoutine(FlashHealth());
    return true;
}

// ---- Shields

void PlayerHealth::RaiseShield(bool& active, const engine::Ref<engine::SceneObject>& instance) {
    engine::SceneObject* shield = instance.Get();
    if (active || !shield) return;
    active = true;
    currentShieldHealth = maxShieldHealth;
    shield->GetTransform().SetPosition(GetTransform().Position());
    shield->SetActive(true);
    ShowShieldHud(true);
    RefreshShieldBar();
}

void PlayerHealth::DropShield(bool& active, const engine::Ref<engine::SceneObject>& instance) {
    active = false;
    if (auto* shield = instance.Get()) shield->SetActive(false);
    ShowShieldHud(false);
    // Every drop restarts the return: it fires cooldownDuration after the last one.
    if (shieldReturn_.IsRunning()) StopRoutine(shieldReturn_);
    shieldReturn_ = StartRoutine(ShieldReturnRoutine());
}

void PlayerHealth::ActivateShield() {
    if (!isShieldSkillActive) return;
    RaiseShield(isShieldActive, shieldInstance);
}
void PlayerHealth::ActivateMintShield() { RaiseShield(isMintShieldActive, mintShieldInstance); }
void PlayerHealth::ActivateFireShield() { RaiseShield(isFireShieldActive, fireShieldInstance); }
void PlayerHealth::ActivateSunShield() { RaiseShield(isSunShieldActive, sunShieldInstance); }
void PlayerHealth::DeactivateShield() { DropShield(isShieldActive, shieldInstance); }
void PlayerHealth::DeactivateMintShield() { DropShield(isMintShieldActive, mintShieldInstance); }
void PlayerHealth::DeactivateFireShield() { DropShield(isFireShieldActive, fireShieldInstance); }
void PlayerHealth::DeactivateSunShield() { DropShield(isSunShieldActive, sunShieldInstance); }

engine::Routine PlayerHealth::ShieldReturnRoutine() {
    co_await engine::Wait(cooldownDuration);
    if (isSunShieldSkillActive)
        ActivateSunShield();
    else if (isShieldSkillActive)
        ActivateShield();
    else if (isMintShieldSkillActive)
        ActivateMintShield();
    else if (isFireShieldSkillActive)
        ActivateFireShield();
}

bool PlayerHealth::SkillActive(const Skill* skill) { return skill && skill->IsActive(); }

void PlayerHealth::OnShieldSkillChanged() {
    PlayerStatsSingleton* store = PlayerStatsSingleton::Instance();
    if (store && SkillActive(store->shieldSkill)) {
        isShieldSkillActive = true;
        ActivateShield();
        DeactivateMintShield();
        DeactivateFireShield();
        DeactivateSunShield();
        ShowShieldHud(true);
    } else {
        isShieldSkillActive = false;
        DeactivateShield();
    }
}

void PlayerHealth::OnMintShieldSkillChanged() {
    PlayerStatsSingleton* store = PlayerStatsSingleton::Instance();
    if (store && SkillActive(store->mintShieldSkill)) {
        isShieldSkillActive = false;
        isMintShieldSkillActive = true;
        ActivateMintShield();
        DeactivateShield();
        DeactivateFireShield();
        DeactivateSunShield();
        ShowShieldHud(true);
    } else {
        isMintShieldSkillActive = false;
        DeactivateMintShield();
    }
}

void PlayerHealth::OnFireShieldSkillChanged() {
    PlayerStatsSingleton* store = PlayerStatsSingleton::Instance();
    if (store && SkillActive(store->fireShieldSkill)) {
        isShieldSkillActive = false;
        isFireShieldSkillActive = true;
        ActivateFireShield();
        DeactivateShield();
        DeactivateMintShield();
        DeactivateSunShield();
        ShowShieldHud(true);
    } else {
        isFireShieldSkillActive = false;
        DeactivateFireShield();
    }
}

void PlayerHealth::OnSunShieldSkillChanged() {
    PlayerStatsSingleton* store = PlayerStatsSingleton::Instance();
    if (store && SkillActive(store->sunShieldSkill)) {
        isShieldSkillActive = false;
        isMintShieldSkillActive = false;
        isFireShieldSkillActive = false;
        isSunShieldSkillActive = true;
        ActivateSunShield();
        DeactivateShield();
        DeactivateMintShield();
        DeactivateFireShield();
        ShowShieldHud(true);
    } else {
        isSunShieldSkillActive = false;
        DeactivateSunShield();
    }
}

void PlayerHealth::ShowShieldHud(bool show) {
    if (auto* icon = shieldIcon.Get()) icon->SetActive(show);
    if (auto* s = shieldSlider.Get()) s->Object().SetActive(show);
}

void PlayerHealth::RefreshShieldBar() {
    if (auto* s = shieldSlider.Get()) {
        s->SetMaxValue(static_cast<float>(maxShieldHealth));
        s->SetValue(static_cast<float>(currentShieldHealth));
    }
}

void PlayerHealth::OnCollisionEnter2D(const engine::Collision2D& collision) { OnEnemyContact(collision.Collider()); }
void PlayerHealth::OnTriggerEnter2D(engine::Collider2D& other) { OnEnemyContact(other); }

void PlayerHealth::OnEnemyContact(engine::Collider2D& other) {
    // Without a shield a touch costs nothing here: the enemy's own attack does the hurting.
    if (!other.CompareTag("Enemy") || !AnyShieldActive()) return;
    if (!TakeDamage(1)) return;
    if (EnemyController* enemy = other.Object().GetComponentInParent<EnemyController>()) ApplyShieldReactiveEffect(*enemy);
}

void PlayerHealth::ApplyShieldReactiveEffect(EnemyController& enemy) {
    if (isMintShieldActive) {
        engine::Log::Info("[SHIELD] Mint -> freeze enemy");
        enemy.FullFreeze();
    } else if (isFireShieldActive) {
        engine::Log::Info("[SHIELD] Fire -> burn enemy");
        enemy.Burn();
    } else if (isSunShieldActive) {
        engine::Log::Info("[SHIELD] Sun -> temporary freeze (placeholder)");
        enemy.FullFreeze();
    } else if (isShieldActive) {
        engine::Log::Info("[SHIELD] Regular -> no reactive effect");
    }
}

// ---- Flashes, regeneration, dodge

engine::Routine PlayerHealth::FlashHealth() {
    engine::Ref<engine::render::SpriteRenderer> sr = spriteRenderer;
    if (!sr) co_return;
    sr->SetMaterial(flashMaterialHealth);
    co_await engine::Wait(damageFlashDuration);
    if (sr) sr->SetMaterial(defaultMaterial);
}

engine::Routine PlayerHealth::FlashShield() {
    engine::SceneObject* shield = isFireShieldActive   ? fireShieldInstance.Get()
                                  : isMintShieldActive ? mintShieldInstance.Get()
                                  : isSunShieldActive  ? sunShieldInstance.Get()
                                                       : shieldInstance.Get();
    if (!shield) co_return;
    engine::Ref<engine::render::SpriteRenderer> sr = shield->GetComponentInChildren<engine::render::SpriteRenderer>(true);
    if (!sr) co_return;
    sr->SetMaterial(flashMaterial);
    co_await engine::Wait(damageFlashDuration);
    if (sr) sr->SetMaterial(defaultMaterial);
}

engine::Routine PlayerHealth::RegenerationRoutine() {
    for (;;) {
        co_await engine::Wait(1);
        const PlayerStatsSingleton* store = PlayerStatsSingleton::Instance();
        if (!store) continue;
        const float maximum = static_cast<float>(store->maxHealth);
        if (barValue_ < maximum) {
            // Whole points only: 2.7 per second heals 2. The store catches up at the next hit.
            const float healed = barValue_ + static_cast<float>(engine::SaturatingToInt(store->healthRegenPerSecond));
            SetBarValue(healed < maximum ? healed : maximum);
        }
    }
}

engine::Routine PlayerHealth::HealthLogRoutine() {
    for (;;) {
        co_await engine::Wait(1);
        const PlayerStatsSingleton* store = PlayerStatsSingleton::Instance();
        engine::Log::Debug("[HEALTH DEBUG] PlayerStatsSingleton.CurrentHealth = " +
                           (store ? std::to_string(store->CurrentHealth()) : std::string("none")) +
                           ", PlayerHealth.CurrentHealth = " + std::to_string(CurrentHealth()));
    }
}

void PlayerHealth::OnDodgeChanged() {
    ApplyDodge();
    engine::Log::Info("Dodge level changed.");
}

void PlayerHealth::ApplyDodge() {
    const PlayerStatsSingleton* store = PlayerStatsSingleton::Instance();
    if (store && store->Dodge() > 0) {
        const engine::Vec3 s = initialScale * kDodgeScale;
        GetTransform().SetLocalScale(s);
        engine::Log::Info("Dodge skill applied. Transform scale updated to: (" + FormatFloat(s.x) + ", " +
                          FormatFloat(s.y) + ", " + FormatFloat(s.z) + ")");
    } else {
        GetTransform().SetLocalScale(initialScale);
    }
}

// ---- Invulnerability, revive, death, teleport

void PlayerHealth::ActivateInvulnerability(float duration) { StartRoutine(InvulnerabilityRoutine(duration)); }

engine::Routine PlayerHealth::InvulnerabilityRoutine(float duration) {
    isInvulnerable = true;
    engine::Log::Info("Player is now invulnerable!");
    co_await engine::Wait(duration);
    isInvulnerable = false;
    engine::Log::Info("Invulnerability ended.");
}

void PlayerHealth::RestoreHealth() {
    engine::Log::Warning("RestoreHealth() in PlayerHealth called — THIS RESETS HEALTH TO MAX!");
    SetColliders(true);
    if (PlayerStatsSingleton* store = PlayerStatsSingleton::Instance()) {
        store->SetCurrentHealth(store->maxHealth);
        SetMaxHealthAndSlider(store->maxHealth);
        SetBarValue(static_cast<float>(store->maxHealth));
        engine::Log::Info("Player health restored to maximum: " + std::to_string(store->maxHealth));
    }
    // A revive brings the run back.
    if (engine::RunStatus::Result() == "died") engine::RunStatus::SetResult("running");
}

void PlayerHealth::SetColliders(bool enabled) {
    for (const auto& c : colliders)
        if (auto* collider = c.Get()) collider->SetEnabled(enabled);
}

void PlayerHealth::Die() {
    SetColliders(false);
    const engine::Vec3 here = GetTransform().Position();
    if (deathEffectPrefab)
        if (auto* fx = engine::Instantiate(deathEffectPrefab, here)) engine::Destroy(fx, kDeathEffectLifetime);

    engine::RunStatus::SetResult("died");
    // A headless run ends with the hero, so its summary tells when that was.
    if (Launch().headless) engine::RunStatus::RequestStop();

    if (GameModeContext::IsQuickGame()) {
        if (LevelControl* quick = LevelControl::Of(LevelControl::FindQuickGame())) {
            quick->PlayerDeath();
        } else {
            engine::Log::Warning("QuickGameManager not found, fallback to MainMenu");
            Object().GetEngine().Scenes().LoadScene("MainMenu");
        }
        return;
    }
    if (LevelControl* level = LevelControl::Of(LevelControl::FindStoryLevel())) {
        level->PlayerDeath();
    } else if (LevelControl* arena = LevelControl::Of(LevelControl::FindArena())) {
        arena->PlayerDeath();
    } else {
        engine::Log::Warning("LevelManager not found, fallback to MainMenu");
        Object().GetEngine().Scenes().LoadScene("MainMenu");
    }
}

void PlayerHealth::Teleport() {
    SetColliders(false);
    if (TeleportEffect)
        if (auto* fx = engine::Instantiate(TeleportEffect, GetTransform().Position())) engine::Destroy(fx, kTeleportEffectLifetime);
    engine::Destroy(&Object());
}

void PlayerHealth::PlaySound(const engine::audio::AudioClip* clip, float volume) {
    if (auto* source = sfxSource.Get(); source && clip) source->PlayOneShot(clip, volume);
}

}  // namespace game
