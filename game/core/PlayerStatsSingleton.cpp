#include "game/core/PlayerStatsSingleton.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/platform/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/LogFormat.h"
#include "game/levels/PrefsKeys.h"
#include "game/levels/SaveSystem.h"
#include "game/skills/HoneyManagers.h"
#include "game/skills/Skills.h"

namespace game {

using Single = engine::SingleInstance<PlayerStatsSingleton>;
using engine::Log;

// Everything a quick session must hand back untouched.
struct PlayerStatsSingleton::StoryRun {
    int skillPoints, maxHealth;
    float healthRegenPerSecond, runSpeed, runSpeedIncrement;
    int collectRadiusLevel;
    float collectRadiusIncrement, damageMultiplier, criticalDamageMultiplier;
    int criticalHitChance;
    float attackSpeedMultiplier, bulletSpeedMultiplier, accelerateSpeedIncrement, accelerateTime;
    int currentWave, enemiesDestroyed, characterLevel, dashLevel;
    bool canDash;
    float dashSpeed, dashCooldown, experienceProgress;
    int currentHealth;
    float dodge;
    bool accelerateSkillActive, isDamageSkillActive, isCriticalDamageSkillActive, isAttackSpeedApplied;
    struct Flags {
        bool upgraded, active;
    };
    std::array<Flags, kSkillCount> skillFlags;
    bool hadCrystalManager;
    int crystalCount, maxCrystalCount, managerLevel;
};

PlayerStatsSingleton::PlayerStatsSingleton() = default;
PlayerStatsSingleton::~PlayerStatsSingleton() = default;

PlayerStatsSingleton* PlayerStatsSingleton::Instance() { return Single::Get(); }

// ------------------------------------------------------------------ creation

void PlayerStatsSingleton::Awake() {
    if (!Single::Claim(this, /*persistent=*/true)) return;
    Log::Info("PlayerStatsSingleton created");

    if (engine::Prefs::GetInt(keys::ShouldResetStats) == 1) {
        // A new run was confirmed on the story map: the old character goes before anything loads.
        Log::Info("[RESET] A new run was requested: the save file is removed and the stats are reset.");
        SaveSystem::DeleteSave();
        ResetStats();
        InitializeSkills();
        SetFreshRunValues();
        Log::Info("[FIXED] Уровень и опыт обнулены вручную после ResetStats");
        SyncCrystalManager();
        engine::Prefs::DeleteKey(keys::ShouldResetStats);
        engine::Prefs::Save();
    } else {
        const bool hadSave = SaveSystem::HasSave();
        InitializeSkills();
        if (!hadSave) {
            SetFreshRunValues();
            Log::Info("[INIT] Первый запуск — установлен уровень 1 и обнулён опыт.");
        } else if (!SaveSystem::Load(*this)) {
            // An unreadable save: the run starts fresh, as on a first launch.
            SetFreshRunValues();
        }
    }
    Log::Info("[FINAL STATE] LVL: " + std::to_string(characterLevel) + ", EXP: " + FormatFloat(experienceProgress));
    SaveSnapshotBeforeLevel();
}

void PlayerStatsSingleton::OnDestroy() {
    if (Instance() != this) return;
    OnApplicationQuit();  // harmless outside a quick session
    Single::Release(this);
}

void PlayerStatsSingleton::SetFreshRunValues() {
    characterLevel = 1;
    experienceProgress = 0;
    SetCurrentHealth(maxHealth);
}

void PlayerStatsSingleton::SyncCrystalManager() {
    if (GameManager* manager = GameManager::Instance()) manager->SyncFromPlayerStats();
}

// ------------------------------------------------------------------ health and dodge

void PlayerStatsSingleton::SetCurrentHealth(int value) {
    const int old = currentHealth;
    currentHealth = std::max(0, std::min(value, maxHealth));
    Log::Debug("[HEALTH SET] Old = " + std::to_string(old) + ", New = " + std::to_string(currentHealth) +
               ", Max = " + std::to_string(maxHealth));
    OnHealthChanged.Invoke();
    if (value > old + 10) Log::Warning("[!!!] ВНЕЗАПНЫЙ СКАЧОК HP. Возможно, кто-то задаёт maxHealth напрямую.");
}

void PlayerStatsSingleton::RestoreHealth(int amount) {
    const int intended = std::min(currentHealth + amount, maxHealth);
    Log::Debug("[VAMPIRISM] Trying to restore " + std::to_string(amount) + " HP (Before: " +
               std::to_string(currentHealth) + ", Intended: " + std::to_string(intended) +
               ", Max: " + std::to_string(maxHealth) + ")");
    SetCurrentHealth(intended);
}

void PlayerStatsSingleton::RestoreFullHealthOnLevelStart() {
    Log::Info("[LEVEL START] Resetting HP to maxHealth (" + std::to_string(maxHealth) + ")");
    SetCurrentHealth(maxHealth);
}

void PlayerStatsSingleton::IncreaseDodge(float amount) {
    dodge += amount;
    OnDodgeChanged.Invoke();
}

void PlayerStatsSingleton::DecreaseDodge(float amount) {
    dodge = std::max(0.0f, dodge - amount);
    OnDodgeChanged.Invoke();
}

// ------------------------------------------------------------------ movement

void PlayerStatsSingleton::IncreaseRunSpeed(float increment) {
    runSpeed += increment;
    OnRunSpeedChanged.Invoke();
}

void PlayerStatsSingleton::EnableAccelerate(float speedIncrement, float time) {
    accelerateSpeedIncrement = speedIncrement;
    accelerateTime = time;
    accelerateSkillActive = true;
}

float PlayerStatsSingleton::GetMaxAccelerateSpeed() const {
    return accelerateSkillActive ? runSpeed + accelerateSpeedIncrement : runSpeed;
}

void PlayerStatsSingleton::SetDashParameters(float speed, float cooldown) {
    dashSpeed = speed;
    dashCooldown = cooldown;
}

// ------------------------------------------------------------------ collection, damage, firing

void PlayerStatsSingleton::IncreaseCollectRadiusLevel(int increment) {
    collectRadiusLevel += increment;
    OnCollectRadiusLevelChanged.Invoke(collectRadiusLevel);
}

std::pair<int, int> PlayerStatsSingleton::GetDamageValues() const {
    // The products stay in single precision: 5 x 1.3f is exactly 6.5f, which rounds to 6.
    const float low = 5.0f * damageMultiplier;
    const float high = 7.0f * damageMultiplier;
    return {static_cast<int>(std::nearbyint(low)), static_cast<int>(std::nearbyint(high))};
}

void PlayerStatsSingleton::ApplyAttackSpeedSkill() {
    if (isAttackSpeedApplied) return;
    isAttackSpeedApplied = true;
    attackSpeedMultiplier += 0.3f;
    bulletSpeedMultiplier += 0.3f;
    OnAttackSpeedChanged.Invoke();
}

// ------------------------------------------------------------------ skill state

namespace {
bool Active(const Skill* skill) { return skill && skill->IsActive(); }
void SetActive(Skill* skill, bool active) {
    if (skill) skill->SetIsActive(active);
}
}  // namespace

bool PlayerStatsSingleton::IsDoubleShotSkillActive() const { return Active(doubleShotSkill); }
bool PlayerStatsSingleton::IsQuadroShotSkillActive() const { return Active(quadroShotSkill); }
bool PlayerStatsSingleton::IsRicochetSkillActive() const { return Active(ricochetSkill); }
bool PlayerStatsSingleton::IsHoneyShotSkillActive() const { return Active(honeyShotSkill); }

void PlayerStatsSingleton::ApplyHoneyShotSkill() { SetActive(honeyShotSkill, true); }
void PlayerStatsSingleton::RemoveHoneyShotSkill() { SetActive(honeyShotSkill, false); }

void PlayerStatsSingleton::ApplyHoneyTurretSkill() {
    SetActive(honeyTurretSkill, true);
    SetActive(honeyPotSkill, false);
}

void PlayerStatsSingleton::RemoveHoneyTurretSkill() { SetActive(honeyTurretSkill, false); }

void PlayerStatsSingleton::ApplyHoneyFlowSkill() {
    SetActive(honeyFlowSkill, true);
    SetActive(honeyPotSkill, false);
    OnHoneyPotSummonChanged.Invoke();
}

void PlayerStatsSingleton::RemoveHoneyFlowSkill() {
    DestroyHoneyFlowManager();
    Log::Info("Honey Flow Skill deactivated.");
}

// ------------------------------------------------------------------ registry and counters

template <typename T>
T* PlayerStatsSingleton::AddSkill(T*& field) {
    auto skill = std::make_unique<T>();
    skill->BindStore(this);
    field = skill.get();
    skills.push_back(std::move(skill));
    return field;
}

void PlayerStatsSingleton::InitializeSkills() {
    skills.clear();
    skills.reserve(kSkillCount);
    AddSkill(maxHealthSkill);
    AddSkill(hPBoostSkill);
    AddSkill(dodgeSkill);
    AddSkill(vampirismSkill);
    AddSkill(collectRadiusSkill);
    AddSkill(glutonSkill);
    AddSkill(runSpeedSkill);
    AddSkill(accelerateSkill);
    AddSkill(dashSkill);
    AddSkill(hyperDashSkill);
    AddSkill(damageSkill);
    AddSkill(criticalDamageSkill);
    AddSkill(attackSpeedSkill);
    AddSkill(aoeAttackSkill);
    AddSkill(doubleShotSkill);
    AddSkill(quadroShotSkill);
    AddSkill(ricochetSkill);
    AddSkill(puppySummonSkill);
    AddSkill(teenDogSkill);
    AddSkill(dogSummonSkill);
    AddSkill(geminiSkill);
    AddSkill(shieldSkill);
    AddSkill(mintShieldSkill);
    AddSkill(fireShieldSkill);
    AddSkill(sunShieldSkill);
    AddSkill(lactoseIntoleranceSkill);
    AddSkill(garlicStenchSkill);
    AddSkill(chiliCreatureSkill);
    AddSkill(twisterSkill);
    AddSkill(honeyShotSkill);
    AddSkill(honeyPotSkill);
    AddSkill(honeyFlowSkill);
    AddSkill(honeyTurretSkill);
    AddSkill(mintWaveSkill);
    AddSkill(mintSkill);
    AddSkill(shadowCloneSkill);
    AddSkill(shadowCloneXSkill);
    AddSkill(birdSummonSkill);
    AddSkill(birdMineSkill);
    AddSkill(birdScreamSkill);
    AddSkill(birdCoupleSkill);
}

void PlayerStatsSingleton::ResetStats() {
    skillPoints = 0;
    accelerateSpeedIncrement = 0;
    accelerateSkillActive = false;
    healthRegenPerSecond = 0;
    runSpeed = 5;
    experienceProgress = 0;
    currentHealth = 100;
    collectRadiusLevel = 2;
    characterLevel = 1;
    dashLevel = 0;
    damageMultiplier = 1;
    isAttackSpeedApplied = false;
    criticalDamageMultiplier = 2;
    criticalHitChance = 3;
    attackSpeedMultiplier = 1;
    bulletSpeedMultiplier = 1;
    isCriticalDamageSkillActive = false;
    isDamageSkillActive = false;
    enemiesDestroyed = 0;
    if (glutonSkill && glutonSkill->IsActive()) InvokeGlutonSkillChanged();
    maxHealthSkill = nullptr;
    hPBoostSkill = nullptr;
    dodgeSkill = nullptr;
    vampirismSkill = nullptr;
    collectRadiusSkill = nullptr;
    glutonSkill = nullptr;
    runSpeedSkill = nullptr;
    accelerateSkill = nullptr;
    dashSkill = nullptr;
    hyperDashSkill = nullptr;
    damageSkill = nullptr;
    criticalDamageSkill = nullptr;
    attackSpeedSkill = nullptr;
    aoeAttackSkill = nullptr;
    doubleShotSkill = nullptr;
    quadroShotSkill = nullptr;
    ricochetSkill = nullptr;
    puppySummonSkill = nullptr;
    teenDogSkill = nullptr;
    dogSummonSkill = nullptr;
    geminiSkill = nullptr;
    shieldSkill = nullptr;
    mintShieldSkill = nullptr;
    fireShieldSkill = nullptr;
    sunShieldSkill = nullptr;
    lactoseIntoleranceSkill = nullptr;
    garlicStenchSkill = nullptr;
    chiliCreatureSkill = nullptr;
    twisterSkill = nullptr;
    honeyShotSkill = nullptr;
    honeyPotSkill = nullptr;
    honeyFlowSkill = nullptr;
    honeyTurretSkill = nullptr;
    mintWaveSkill = nullptr;
    mintSkill = nullptr;
    shadowCloneSkill = nullptr;
    shadowCloneXSkill = nullptr;
    birdSummonSkill = nullptr;
    birdMineSkill = nullptr;
    birdScreamSkill = nullptr;
    birdCoupleSkill = nullptr;
    skills.clear();
}

void PlayerStatsSingleton::ResetToBaseCharacter() {
    ResetStats();
    InitializeSkills();
    maxHealth = 100;
    dodge = 0;
    canDash = true;
    dashSpeed = 0;
    dashCooldown = 0;
    accelerateTime = 0;
}

void PlayerStatsSingleton::UpgradeSkill(Skill* skill) {
    if (skill) skill->Upgrade();
}

void PlayerStatsSingleton::RestoreCharacterLevel(int level) {
    characterLevel = level < 2 ? 1 : level;
    if (GameManager* manager = GameManager::Instance()) {
        manager->Object().SendMessage("UpdateLevelText");
        manager->SetCounters(0, engine::SaturatingMultiply(3, characterLevel), characterLevel);
    }
    Log::Info("[RESTORE LEVEL] Character level restored to " + std::to_string(characterLevel));
}

// ------------------------------------------------------------------ level-start snapshot

void PlayerStatsSingleton::SaveSnapshotBeforeLevel() {
    if (snapshotTaken) return;
    levelStartSnapshot.emplace(*this);
    snapshotTaken = true;
}

void PlayerStatsSingleton::RestoreSnapshotBeforeLevel() {
    if (!levelStartSnapshot) return;
    const PlayerSnapshot snapshot = *levelStartSnapshot;  // the restore may run any skill's reset
    snapshot.Restore(*this);
}

void PlayerStatsSingleton::ClearSnapshotBeforeLevel() {
    levelStartSnapshot.reset();
    snapshotTaken = false;
}

// ------------------------------------------------------------------ quick sessions

void PlayerStatsSingleton::StartQuickSession() {
    if (isInTemporarySession) return;
    storyStateBackup.emplace(*this);

    auto run = std::make_unique<StoryRun>(StoryRun{
        skillPoints, maxHealth, healthRegenPerSecond, runSpeed, runSpeedIncrement, collectRadiusLevel,
        collectRadiusIncrement, damageMultiplier, criticalDamageMultiplier, criticalHitChance,
        attackSpeedMultiplier, bulletSpeedMultiplier, accelerateSpeedIncrement, accelerateTime, currentWave,
        enemiesDestroyed, characterLevel, dashLevel, canDash, dashSpeed, dashCooldown, experienceProgress,
        currentHealth, dodge, accelerateSkillActive, isDamageSkillActive, isCriticalDamageSkillActive,
        isAttackSpeedApplied, {}, false, 0, 0, 0});
    for (size_t i = 0; i < skills.size() && i < kSkillCount; ++i)
        run->skillFlags[i] = {skills[i]->IsUpgraded(), skills[i]->IsActive()};
    if (const GameManager* manager = GameManager::Instance()) {
        run->hadCrystalManager = true;
        run->crystalCount = manager->GetCrystalCount();
        run->maxCrystalCount = manager->GetMaxCrystalCount();
        run->managerLevel = manager->GetCurrentLevel();
    }
    storyRunExact_ = std::move(run);

    // A fresh character: the run reset alone would keep the story's health and dodge bonuses.
    ResetToBaseCharacter();
    characterLevel = 1;
    experienceProgress = 0;
    SetCurrentHealth(maxHealth);
    isInTemporarySession = true;
    SyncCrystalManager();
    Log::Info("[QUICK] Temporary session started (clean build).");
}

void PlayerStatsSingleton::RestartQuickSession() {
    if (!isInTemporarySession) {
        StartQuickSession();
        return;
    }
    ResetToBaseCharacter();
    isAttackSpeedApplied = false;
    isDamageSkillActive = false;
    characterLevel = 1;
    experienceProgress = 0;
    SetCurrentHealth(maxHealth);
    SyncCrystalManager();
}

void PlayerStatsSingleton::EndQuickSessionAndRestoreStory() {
    if (!isInTemporarySession) return;
    if (storyStateBackup) {
        RestoreStoryRun();
    } else {
        if (levelStartSnapshot) RestoreSnapshotBeforeLevel();
        ClearSnapshotBeforeLevel();
        SyncCrystalManager();
    }
    isInTemporarySession = false;
    Log::Info("[QUICK] Temporary session ended. Story state restored (full).");
}

void PlayerStatsSingleton::OnApplicationQuit() {
    if (!isInTemporarySession) return;
    if (storyStateBackup) RestoreStoryRun();
    storyStateBackup.reset();
    isInTemporarySession = false;
}

void PlayerStatsSingleton::RestoreStoryRun() {
    // The save-file apply puts the story's skills back (their components hear the events);
    // the exact copy then settles every value the file does not hold, such as a damage
    // multiplier that depends on the order the skills were taken in.
    const SaveData backup = std::move(*storyStateBackup);
    storyStateBackup.reset();
    backup.ApplyTo(*this);

    std::unique_ptr<StoryRun> run = std::move(storyRunExact_);
    if (!run) return;
    skillPoints = run->skillPoints;
    maxHealth = run->maxHealth;
    healthRegenPerSecond = run->healthRegenPerSecond;
    runSpeed = run->runSpeed;
    runSpeedIncrement = run->runSpeedIncrement;
    collectRadiusLevel = run->collectRadiusLevel;
    collectRadiusIncrement = run->collectRadiusIncrement;
    damageMultiplier = run->damageMultiplier;
    criticalDamageMultiplier = run->criticalDamageMultiplier;
    criticalHitChance = run->criticalHitChance;
    attackSpeedMultiplier = run->attackSpeedMultiplier;
    bulletSpeedMultiplier = run->bulletSpeedMultiplier;
    accelerateSpeedIncrement = run->accelerateSpeedIncrement;
    accelerateTime = run->accelerateTime;
    currentWave = run->currentWave;
    enemiesDestroyed = run->enemiesDestroyed;
    characterLevel = run->characterLevel;
    dashLevel = run->dashLevel;
    canDash = run->canDash;
    dashSpeed = run->dashSpeed;
    dashCooldown = run->dashCooldown;
    experienceProgress = run->experienceProgress;
    currentHealth = run->currentHealth;
    dodge = run->dodge;
    accelerateSkillActive = run->accelerateSkillActive;
    isDamageSkillActive = run->isDamageSkillActive;
    isCriticalDamageSkillActive = run->isCriticalDamageSkillActive;
    isAttackSpeedApplied = run->isAttackSpeedApplied;
    for (size_t i = 0; i < skills.size() && i < kSkillCount; ++i) {
        skills[i]->SetIsUpgraded(run->skillFlags[i].upgraded);
        skills[i]->SetIsActive(run->skillFlags[i].active);
    }
    if (GameManager* manager = GameManager::Instance()) {
        if (run->hadCrystalManager) {
            manager->SetCounters(run->crystalCount, run->maxCrystalCount, run->managerLevel);
        } else {
            manager->SetCounters(engine::SaturatingToInt(experienceProgress), engine::SaturatingMultiply(4, characterLevel),
                                 characterLevel);
        }
        manager->UpdateLevelText();
        manager->UpdateCrystalSlider();
    }
    // The listeners of the stats see the story's values once more.
    InvokeMaxHealthChanged();
    InvokeHealthChanged();
    InvokeHealthRegenChanged();
    InvokeDodgeChanged();
    OnRunSpeedChanged.Invoke();
    OnCollectRadiusLevelChanged.Invoke(collectRadiusLevel);
    NotifyDashChanged();
}

}  // namespace game
