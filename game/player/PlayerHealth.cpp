/*
 * Keeps the hero's health and its four shields, and decides what each incoming hit does. A hit
 * goes through TakeDamage: invulnerability refuses it, a raised shield absorbs it whole, and
 * otherwise it comes off health and may end in Die. PlayerStatsSingleton holds health and skills;
 * the bar value here follows it through change events connected in Start. The shields run on
 * common code driven by the kShields table, and they share a single health count, slider and
 * return timer.
 */
#include "game/player/PlayerHealth.h"

#include "game/frontend/ComfortSettings.h"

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
#include "game/enemies/LevelControl.h"
#include "game/player/CameraFollow.h"
#include "game/skills/AbilitySkill.h"

namespace game {

using Instances = engine::SingleInstance<PlayerHealth>;
using Kind = PlayerHealth::ShieldKind;

// One row per shield kind: what it is called in the log, where its state lives, its skill,
// which skills taking it gives up, and what it does to an enemy that touches it or strikes
// the hero through it.
struct PlayerHealth::ShieldRow {
    Kind kind;
    const char* took;     // "<Name> took damage: "
    const char* current;  // ". Current <Name> Health: "
    // Pointers to members: this->*row.active reaches the flag of this kind in the current
    // PlayerHealth, so one function can serve all four shields.
    bool PlayerHealth::* active;
    bool PlayerHealth::* skillActive;
    engine::Ref<engine::SceneObject> PlayerHealth::* instance;
    engine::ObjectTemplate PlayerHealth::* prefab;
    const Skill* (*skill)(const PlayerStatsSingleton&);
    unsigned supersedes;  // bits of the kinds whose skill flag taking this one clears
    bool raisedOnlyWithSkill;
    StatusKind onContact;
    const char* contactLog;
    StatusKind onBlow;    // to an enemy whose attack the shield took
};

namespace {
// One bit per kind, so several fit in supersedes: with Regular at index 0 and Mint at 1, their
// bits are 1 and 2, and both together make 3.
constexpr unsigned Bit(Kind k) { return 1u << static_cast<unsigned>(k); }
// Which shield acts first when more than one were up.
constexpr Kind kDamageOrder[4] = {Kind::Sun, Kind::Mint, Kind::Regular, Kind::Fire};
// The order depends on the question asked: with Sun and Mint both up, a hit is booked to Sun
// (kDamageOrder) while a touching enemy gets Mint's effect.
constexpr Kind kContactOrder[4] = {Kind::Mint, Kind::Fire, Kind::Sun, Kind::Regular};
constexpr Kind kReturnOrder[4] = {Kind::Sun, Kind::Regular, Kind::Mint, Kind::Fire};
constexpr Kind kFlashOrder[4] = {Kind::Fire, Kind::Mint, Kind::Sun, Kind::Regular};
}  // namespace

// Rows stand in enum order because Row() indexes with the kind's number. The skill lambdas may
// return null, which SkillActive takes as not held. Sun gives up all three other skills, Mint and
// Fire only Regular, and Regular none.
const PlayerHealth::ShieldRow PlayerHealth::kShields[4] = {
    {Kind::Regular, "Shield took damage: ", ". Current Shield Health: ", &PlayerHealth::isShieldActive,
     &PlayerHealth::isShieldSkillActive, &PlayerHealth::shieldInstance, &PlayerHealth::shieldPrefab,
     [](const PlayerStatsSingleton& s) -> const Skill* { return s.shieldSkill(); }, 0, true, StatusKind::None,
     "[SHIELD] Regular -> no reactive effect", StatusKind::None},
    {Kind::Mint, "Mint Shield took damage: ", ". Current Mint Shield Health: ", &PlayerHealth::isMintShieldActive,
     &PlayerHealth::isMintShieldSkillActive, &PlayerHealth::mintShieldInstance, &PlayerHealth::mintShieldPrefab,
     [](const PlayerStatsSingleton& s) -> const Skill* { return s.mintShieldSkill(); }, Bit(Kind::Regular), false,
     StatusKind::FullFreeze, "[SHIELD] Mint -> freeze enemy", StatusKind::FullFreeze},
    {Kind::Fire, "Fire Shield took damage: ", ". Current Fire Shield Health: ", &PlayerHealth::isFireShieldActive,
     &PlayerHealth::isFireShieldSkillActive, &PlayerHealth::fireShieldInstance, &PlayerHealth::fireShieldPrefab,
     [](const PlayerStatsSingleton& s) -> const Skill* { return s.fireShieldSkill(); }, Bit(Kind::Regular), false,
     StatusKind::Burn, "[SHIELD] Fire -> burn enemy", StatusKind::Burn},
    {Kind::Sun, "Sun Shield took damage: ", ". Current Sun Shield Health: ", &PlayerHealth::isSunShieldActive,
     &PlayerHealth::isSunShieldSkillActive, &PlayerHealth::sunShieldInstance, &PlayerHealth::sunShieldPrefab,
     [](const PlayerStatsSingleton& s) -> const Skill* { return s.sunShieldSkill(); },
     Bit(Kind::Regular) | Bit(Kind::Mint) | Bit(Kind::Fire), false, StatusKind::FullFreeze,
     "[SHIELD] Sun -> temporary freeze (placeholder)", StatusKind::None},
};

const PlayerHealth::ShieldRow& PlayerHealth::Row(ShieldKind kind) { return kShields[static_cast<int>(kind)]; }

const PlayerHealth::ShieldRow* PlayerHealth::FirstUp(const ShieldKind (&order)[4]) const {
    for (ShieldKind kind : order)
        if (this->*Row(kind).active) return &Row(kind);
    return nullptr;
}

PlayerHealth* PlayerHealth::Instance() { return Instances::Get(); }

void PlayerHealth::Awake() {
    Instances::Claim(this, /*persistent=*/false);
    // Kept apart from isInvulnerable, which InvulnerabilityRoutine clears when its time is up;
    // this flag outlasts that.
    if (Launch().invulnerableHero) unkillable = true;
}

void PlayerHealth::Start() {
    StartRoutine(HealthLogRoutine());

    if (!spriteRenderer) spriteRenderer = GetComponent<engine::render::SpriteRenderer>();
    if (!spriteRenderer) spriteRenderer = Object().GetComponentInChildren<engine::render::SpriteRenderer>();
    originalColor = spriteRenderer ? spriteRenderer->GetColor() : engine::Color::White();
    if (!animator) animator = GetComponent<engine::render::Animator>();
    // Collected before the shield instances are made below, so SetColliders does not switch the
    // shields' colliders.
    colliders.clear();
    for (engine::Collider2D* c : GetComponentsInChildren<engine::Collider2D>(true)) colliders.emplace_back(c);
    if (!capsuleCollider) capsuleCollider = GetComponent<engine::CapsuleCollider2D>();
    // Must be read before ApplyDodge changes the scale, as each dodge change is worked out from
    // it.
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
        // The maximum goes first because SetBarValue clamps to it; the other way round, a health
        // of 150 would be cut to an old maximum of 100.
        SetMaxHealthAndSlider(store->maxHealth);
        SetBarValue(static_cast<float>(store->CurrentHealth()));
    }

    StartRoutine(RegenerationRoutine());

    // The instances must exist before the skills are applied, since RaiseShield does nothing for a
    // kind without one.
    for (const ShieldRow& row : kShields) this->*row.instance = CreateShieldInstance(this->*row.prefab);

    ShowShieldHud(false);
    // A shield skill held from earlier levels raises its shield at once.
    for (const ShieldRow& row : kShields) OnSkillChanged(row.kind);
    // Each DropShield in the loop above hides the shield display, so a shield raised early, such
    // as Regular, would be left without its icon and bar; they are shown again here.
    if (AnyShieldActive()) {
        ShowShieldHud(true);
        RefreshShieldBar();
    }

    if (!sfxSource) sfxSource = GetComponent<engine::audio::AudioSource>();
    // The scene's camera follower, when the scene did not hand one over.
    if (!cameraFollow) cameraFollow = engine::FindObjectOfType<CameraFollow>();
}

// Builds the shield as a child of the hero and leaves it inactive; RaiseShield switches it on. An
// empty template gives null, and RaiseShield then passes that kind over.
engine::SceneObject* PlayerHealth::CreateShieldInstance(const engine::ObjectTemplate& prefab) {
    if (!prefab) return nullptr;
    engine::SceneObject* shield = engine::Instantiate(prefab, GetTransform().Position(), 0, &GetTransform());
    if (shield) shield->SetActive(false);
    return shield;
}

// ---- Health bar

int PlayerHealth::CurrentHealth() const { return static_cast<int>(barValue_); }

// With a maximum of 100, 130 is stored as 100 and -5 as 0. The value is kept here as well as in
// the slider, so CurrentHealth works without one.
void PlayerHealth::SetBarValue(float value) {
    // A slider keeps its value inside its range.
    barValue_ = engine::math::Clamp(value, 0.0f, barMax_);
    if (auto* s = slider.Get()) s->SetValue(barValue_);
}

void PlayerHealth::SetHealth(int health) { SetBarValue(static_cast<float>(health)); }

// Lowering the maximum cuts the value, but raising it does not heal: 80 of 100 becomes 60 of 60,
// then 60 of 100 if the maximum returns. The slider is not updated here; SetMaxHealthAndSlider
// does that.
void PlayerHealth::SetMaxHealth(int health) {
    barMax_ = static_cast<float>(health);
    if (barValue_ > barMax_) barValue_ = barMax_;
}

void PlayerHealth::SetMaxHealthAndSlider(int health) {
    SetMaxHealth(health);
    if (auto* s = slider.Get()) {
        // Range before value, or the slider would clamp the new value to its old range.
        s->SetMaxValue(barMax_);
        s->SetValue(barValue_);
    }
}

void PlayerHealth::OnHealthChanged() {
    if (PlayerStatsSingleton* store = PlayerStatsSingleton::Instance()) {
        SetBarValue(static_cast<float>(store->CurrentHealth()));
        if (engine::Log::Wants(engine::LogLevel::Info))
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
    // False means the hit was refused outright. A hit that a shield absorbs still returns true,
    // which OnEnemyContact and TakeHit rely on to send the shield's answer.
    if (isInvulnerable || unkillable) {
        engine::Log::Info("Damage ignored — player is invulnerable!");
        return false;
    }

    // A shield with 3 left that takes 10 goes to -7 and drops; the other 7 are lost.
    if (const ShieldRow* shield = FirstUp(kDamageOrder)) {
        // The shield takes the whole hit; nothing passes to health.
        currentShieldHealth -= damage;
        engine::Log::Info(std::string(shield->took) + std::to_string(damage) + shield->current +
                          std::to_string(currentShieldHealth));
        if (auto* s = shieldSlider.Get()) s->SetValue(static_cast<float>(currentShieldHealth));
        PlaySound(shieldHitClip, shieldHitVolume);
        if (currentShieldHealth <= 0)
            DropShield(shield->kind);
        else
            StartRoutine(FlashShield());
        return true;
    }

    const int newHealth = CurrentHealth() - damage;
    engine::Log::Info("Player took damage: " + std::to_string(damage) + ". Current Health: " + std::to_string(newHealth));
    // Hits on health shake the camera, the fatal one included; those a shield took have returned
    // already. The -1 picks the camera's default frequency.
    if (auto* cam = cameraFollow.Get()) cam->Shake(kShakeDuration, kShakeAmplitude, -1);
    // Zero is already fatal: 5 health against 5 damage calls Die, while 4 damage leaves 1.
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

void PlayerHealth::RaiseShield(ShieldKind kind) {
    const ShieldRow& row = Row(kind);
    bool& active = this->*row.active;
    engine::SceneObject* shield = (this->*row.instance).Get();
    // Regular alone has this rule; ActivateMintShield, ActivateFireShield and ActivateSunShield
    // raise theirs without asking for the skill.
    if (row.raisedOnlyWithSkill && !(this->*row.skillActive)) return;
    // A shield already up is left as it is, so raising it again does not refill it.
    if (active || !shield) return;
    active = true;
    currentShieldHealth = maxShieldHealth;
    shield->GetTransform().SetPosition(GetTransform().Position());
    shield->SetActive(true);
    ShowShieldHud(true);
    RefreshShieldBar();
}

// Also runs for a shield that is already down: the display still goes off and the wait starts
// afresh. That is why Start and OnSkillChanged show the display again after their drops when a
// shield is up.
void PlayerHealth::DropShield(ShieldKind kind) {
    const ShieldRow& row = Row(kind);
    this->*row.active = false;
    if (auto* shield = (this->*row.instance).Get()) shield->SetActive(false);
    ShowShieldHud(false);
    // Every drop restarts the return: it fires cooldownDuration after the last one.
    if (shieldReturn_.IsRunning()) StopRoutine(shieldReturn_);
    shieldReturn_ = StartRoutine(ShieldReturnRoutine());
}

void PlayerHealth::ActivateShield() { RaiseShield(ShieldKind::Regular); }
void PlayerHealth::ActivateMintShield() { RaiseShield(ShieldKind::Mint); }
void PlayerHealth::ActivateFireShield() { RaiseShield(ShieldKind::Fire); }
void PlayerHealth::ActivateSunShield() { RaiseShield(ShieldKind::Sun); }
void PlayerHealth::DeactivateShield() { DropShield(ShieldKind::Regular); }
void PlayerHealth::DeactivateMintShield() { DropShield(ShieldKind::Mint); }
void PlayerHealth::DeactivateFireShield() { DropShield(ShieldKind::Fire); }
void PlayerHealth::DeactivateSunShield() { DropShield(ShieldKind::Sun); }

// Brings back a single shield: the first in kReturnOrder whose skill flag is set. With Mint and
// Fire both set, Mint returns; with none set, nothing does.
engine::Routine PlayerHealth::ShieldReturnRoutine() {
    co_await engine::Wait(cooldownDuration);
    for (ShieldKind kind : kReturnOrder) {
        if (!(this->*Row(kind).skillActive)) continue;
        RaiseShield(kind);
        break;
    }
}

bool PlayerHealth::SkillActive(const Skill* skill) { return skill && skill->IsActive(); }

void PlayerHealth::OnSkillChanged(ShieldKind kind) {
    const ShieldRow& row = Row(kind);
    PlayerStatsSingleton* store = PlayerStatsSingleton::Instance();
    if (!store || !SkillActive(row.skill(*store))) {
        this->*row.skillActive = false;
        DropShield(kind);
        return;
    }
    // Taking a shield skill gives up the skills it supersedes, then the other shields.
    for (const ShieldRow& other : kShields)
        if (row.supersedes & (1u << static_cast<unsigned>(other.kind))) this->*other.skillActive = false;
    // The flag must be set before RaiseShield, which refuses the Regular shield without it.
    this->*row.skillActive = true;
    RaiseShield(kind);
    // The others go down even when their skill stays: Mint gives up only Regular, so a held Fire
    // keeps its flag and can come back through the return wait.
    for (const ShieldRow& other : kShields)
        if (other.kind != kind) DropShield(other.kind);
    ShowShieldHud(true);
}

void PlayerHealth::OnShieldSkillChanged() { OnSkillChanged(ShieldKind::Regular); }
void PlayerHealth::OnMintShieldSkillChanged() { OnSkillChanged(ShieldKind::Mint); }
void PlayerHealth::OnFireShieldSkillChanged() { OnSkillChanged(ShieldKind::Fire); }
void PlayerHealth::OnSunShieldSkillChanged() { OnSkillChanged(ShieldKind::Sun); }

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
    // The touch takes one point off the shield before its effect is looked up, so a touch that
    // breaks the last shield leaves the enemy without a freeze or burn.
    if (!TakeDamage(1)) return;
    if (Damageable* enemy = FindDamageable(other)) ApplyShieldReactiveEffect(*enemy);
}

void PlayerHealth::ApplyShieldReactiveEffect(Damageable& enemy) {
    const ShieldRow* shield = FirstUp(kContactOrder);
    if (!shield) return;
    engine::Log::Info(shield->contactLog);
    // The hit sent back names the hero as its source and sets a status; no damage amount is given.
    if (shield->onContact != StatusKind::None) enemy.TakeHit({.source = &Object(), .status = shield->onContact});
}

bool PlayerHealth::TakeHit(const Hit& hit) {
    // A hit without damage, such as one carrying just a status, costs no shield or health; the
    // result only says whether the hero can be hurt at the moment.
    if (hit.amount <= 0) return !isInvulnerable && !unkillable;
    // The shield's answer below is chosen after the damage, so a shield this blow has broken does
    // not answer. Regular and Sun have no onBlow status, so they send nothing either.
    if (!TakeDamage(hit.amount)) return false;
    // A blow that landed: the shield still up answers the striker, if it can be hurt.
    if (engine::SceneObject* striker = hit.source.Get())
        if (const ShieldRow* shield = FirstUp(kContactOrder); shield && shield->onBlow != StatusKind::None)
            DealHit(*striker, {.source = &Object(), .status = shield->onBlow});
    return true;
}

// ---- Flashes, regeneration, dodge

engine::Routine PlayerHealth::FlashHealth() {
    // Held as a Ref across the wait and tested again afterwards, as the renderer may be gone by
    // then.
    engine::Ref<engine::render::SpriteRenderer> sr = spriteRenderer;
    if (!sr) co_return;
    // A copy is scaled, so the comfort setting does not wear down the stored material with each
    // flash.
    engine::render::Material flash = flashMaterialHealth;
    flash.strength *= comfort::FlashStrength();
    sr->SetMaterial(flash);
    co_await engine::Wait(damageFlashDuration);
    if (sr) sr->SetMaterial(defaultMaterial);
}

engine::Routine PlayerHealth::FlashShield() {
    const ShieldRow* up = FirstUp(kFlashOrder);
    engine::SceneObject* shield = (this->*(up ? up : &Row(ShieldKind::Regular))->instance).Get();
    if (!shield) co_return;
    engine::Ref<engine::render::SpriteRenderer> sr = shield->GetComponentInChildren<engine::render::SpriteRenderer>(true);
    if (!sr) co_return;
    engine::render::Material flash = flashMaterial;
    flash.strength *= comfort::FlashStrength();
    sr->SetMaterial(flash);
    co_await engine::Wait(damageFlashDuration);
    if (sr) sr->SetMaterial(defaultMaterial);
}

// The fraction is not carried over from one second to the next: 2.7 per second gives 20 points in
// ten seconds, and 0.9 gives none.
engine::Routine PlayerHealth::RegenerationRoutine() {
    for (;;) {
        co_await engine::Wait(1);
        // The store's health is the hero's; the bar follows its change event.
        PlayerStatsSingleton* store = PlayerStatsSingleton::Instance();
        if (!store || store->CurrentHealth() >= store->maxHealth) continue;
        // Whole points only: 2.7 per second heals 2 (an infinite rate heals the most an int holds).
        if (const int amount = engine::SaturatingToInt(store->healthRegenPerSecond); amount > 0) store->Heal(amount);
    }
}

engine::Routine PlayerHealth::HealthLogRoutine() {
    for (;;) {
        co_await engine::Wait(1);
        if (!engine::Log::Wants(engine::LogLevel::Debug)) continue;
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

// Works from initialScale each time, so a second dodge level gives the same scale and not
// kDodgeScale applied twice. Without a store or with no dodge, the first scale returns.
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

// Leaves the hero object in existence with its colliders off, so RestoreHealth can switch them on
// again for a revive.
void PlayerHealth::Die() {
    SetColliders(false);
    const engine::Vec3 here = GetTransform().Position();
    if (deathEffectPrefab)
        if (auto* fx = engine::Instantiate(deathEffectPrefab, here)) engine::Destroy(fx, kDeathEffectLifetime);

    // RestoreHealth compares with this same word to set the run going again, so the two must
    // match.
    engine::RunStatus::SetResult("died");
    // A headless run ends with the hero, so its summary tells when that was, unless the
    // autoplay player is there to answer the death screen.
    if (Launch().headless && !Launch().autoplay) engine::RunStatus::RequestStop();

    // A quick game asks only its own manager and then returns; without the return, the story and
    // arena lookup below would handle the same death a second time.
    if (GameModeContext::IsQuickGame()) {
        if (LevelControl* quick = LevelControl::Of(LevelControl::FindQuickGame())) {
            quick->PlayerDeath();
        } else {
            engine::Log::Warning("QuickGameManager not found, fallback to MainMenu");
            Object().GetEngine().Scenes().LoadScene("MainMenu");
        }
        return;
    }
    // The story level is tried before the arena, and the main menu is the last resort when neither
    // is found.
    if (LevelControl* level = LevelControl::Of(LevelControl::FindStoryLevel())) {
        level->PlayerDeath();
    } else if (LevelControl* arena = LevelControl::Of(LevelControl::FindArena())) {
        arena->PlayerDeath();
    } else {
        engine::Log::Warning("LevelManager not found, fallback to MainMenu");
        Object().GetEngine().Scenes().LoadScene("MainMenu");
    }
}

// Unlike Die, this removes the hero and reports no death. The effect is created without a parent,
// so it lives out its own time after the hero is gone.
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
