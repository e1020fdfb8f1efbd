/*
 * Keeps the hero's run across scene loads. The run values form the RunState base, so a whole run
 * can be copied out with Run and assigned back, which is how level snapshots, resets and quick
 * sessions work. The skill objects live beside it in registry_ and are bound to this store;
 * ApplyRun brings them in line with a copied run before overwriting the values. Awake chooses
 * between a requested reset, a first launch and a saved run. GameManager holds its own level and
 * crystal counters, so code that replaces the run must also bring those up to date.
 */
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
#include "game/levels/PlayerSnapshot.h"
#include "game/levels/PrefsKeys.h"
#include "game/levels/SaveSystem.h"
#include "game/abilities/HoneyFlowManager.h"
#include "game/skills/Skills.h"

namespace game {

using Single = engine::SingleInstance<PlayerStatsSingleton>;
using engine::Log;

// Both are defined here, where Skills.h gives the full skill types that destroying the registry's
// owning pointers needs.
PlayerStatsSingleton::PlayerStatsSingleton() = default;
PlayerStatsSingleton::~PlayerStatsSingleton() = default;

PlayerStatsSingleton* PlayerStatsSingleton::Instance() { return Single::Get(); }

// ------------------------------------------------------------------ creation

void PlayerStatsSingleton::Awake() {
    // A store that fails to claim the single place stops here, before it can touch the save, the
    // preferences or the snapshot.
    if (!Single::Claim(this, /*persistent=*/true)) return;
    Log::Info("PlayerStatsSingleton created");

    if (engine::Prefs::GetInt(keys::ShouldResetStats) == 1) {
        // A new run was confirmed on the story map: the old character goes before anything loads.
        Log::Info("[RESET] A new run was requested: the save file is removed and the stats are reset.");
        SaveSystem::DeleteSave();
        // Empties the registry, so InitializeSkills has to follow before anything walks the
        // skills.
        ResetStats();
        InitializeSkills();
        SetFreshRunValues();
        Log::Info("[FIXED] Уровень и опыт обнулены вручную после ResetStats");
        SyncCrystalManager();
        // Removed only once the reset is done; left set, it would wipe the new run at the next
        // creation.
        engine::Prefs::DeleteKey(keys::ShouldResetStats);
        engine::Prefs::Save();
    } else {
        // The skills are built before Load receives the store, so each path below starts with a
        // filled registry.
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
    // Taken last, so the level-start snapshot holds the values chosen above.
    SaveSnapshotBeforeLevel();
}

void PlayerStatsSingleton::OnDestroy() {
    // A rejected copy is destroyed too, and must not end the live store's quick session.
    if (Instance() != this) return;
    OnApplicationQuit();  // harmless outside a quick session
    Single::Release(this);
}

// maxHealth must already have its final value, since health is filled up to whatever it is now.
void PlayerStatsSingleton::SetFreshRunValues() {
    characterLevel = 1;
    experienceProgress = 0;
    SetCurrentHealth(maxHealth);
}

void PlayerStatsSingleton::SyncCrystalManager() {
    // Beyond copying the level, this clears the crystal progress in both the manager and the
    // store, so it suits fresh starts and not a restore of earned progress.
    if (GameManager* manager = GameManager::Instance()) manager->SyncFromPlayerStats();
}

// ------------------------------------------------------------------ health and dodge

void PlayerStatsSingleton::SetCurrentHealth(int value) {
    const int old = currentHealth;
    // With a maximum of 100, a request for 130 stores 100 and one for -5 stores 0. The lower bound
    // is applied last, so health never goes negative.
    currentHealth = std::max(0, std::min(value, maxHealth));
    // Every heal and hit comes here (a crystal's heal, many a second late in a run).
    if (Log::Wants(engine::LogLevel::Debug))
        Log::Debug("[HEALTH SET] Old = " + std::to_string(old) + ", New = " + std::to_string(currentHealth) +
                   ", Max = " + std::to_string(maxHealth));
    // Raised even when the value did not change, so listeners may hear repeats.
    OnHealthChanged.Invoke();
    // Compares the requested value, not the stored one: from 95 of 100, a request for 120 warns
    // although only 5 points are gained.
    if (value > old + 10) Log::Warning("[!!!] ВНЕЗАПНЫЙ СКАЧОК HP. Возможно, кто-то задаёт maxHealth напрямую.");
}

void PlayerStatsSingleton::Heal(int amount) {
    // Capped before the setter sees it, so healing 50 from 95 of 100 asks for 100 and raises no
    // jump warning. The saturating sum keeps a huge heal from wrapping negative.
    SetCurrentHealth(std::min(engine::SaturatingAdd(currentHealth, amount), maxHealth));
}

void PlayerStatsSingleton::RestoreHealth(int amount) {
    // Every vampiric hit comes here, dozens a second in a crowd: the text only when it is read.
    if (Log::Wants(engine::LogLevel::Debug))
        Log::Debug("[VAMPIRISM] Trying to restore " + std::to_string(amount) + " HP (Before: " + std::to_string(currentHealth) +
                   ", Intended: " + std::to_string(std::min(engine::SaturatingAdd(currentHealth, amount), maxHealth)) +
                   ", Max: " + std::to_string(maxHealth) + ")");
    Heal(amount);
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
    // The floor makes this not always reversible: 0.1 lowered by 0.3 gives 0, and raising it by
    // 0.3 then gives 0.3.
    dodge = std::max(0.0f, dodge - amount);
    OnDodgeChanged.Invoke();
}

// ------------------------------------------------------------------ movement

void PlayerStatsSingleton::IncreaseRunSpeed(float increment) {
    runSpeed += increment;
    OnRunSpeedChanged.Invoke();
}

void PlayerStatsSingleton::EnableAccelerate(float speedIncrement, float time) {
    // Replaces the earlier increment and time rather than adding to them.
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

void PlayerStatsSingleton::IncreaseDamageMultiplier(float increment) {
    // Additive bonuses are summed apart from the multiplying factor below, and the combined
    // multiplier is recomputed after either one changes.
    damageBonus += increment;
    RecomputeDamageMultiplier();
}

void PlayerStatsSingleton::MultiplyDamageFactor(float factor) {
    damageFactor *= factor;
    RecomputeDamageMultiplier();
}

std::pair<int, int> PlayerStatsSingleton::GetDamageValues() const {
    // The products stay in single precision: 5 x 1.3f is exactly 6.5f, which rounds to 6.
    const float low = 5.0f * damageMultiplier;
    // nearbyint sends halves to the even neighbour in the default rounding mode: a multiplier of
    // 1.5 gives 7.5 and 10.5, which become 8 and 10.
    const float high = 7.0f * damageMultiplier;
    return {static_cast<int>(std::nearbyint(low)), static_cast<int>(std::nearbyint(high))};
}

void PlayerStatsSingleton::ApplyAttackSpeedSkill() {
    // The increments add up, so the flag keeps a repeated call from turning a multiplier of 1 into
    // 1.6 instead of 1.3.
    if (isAttackSpeedApplied) return;
    isAttackSpeedApplied = true;
    attackSpeedMultiplier += 0.3f;
    bulletSpeedMultiplier += 0.3f;
    OnAttackSpeedChanged.Invoke();
}

// ------------------------------------------------------------------ skill state

namespace {
// A null skill counts as inactive and ignores writes, so callers need no check of their own.
bool Active(const Skill* skill) { return skill && skill->IsActive(); }
void SetActive(Skill* skill, bool active) {
    if (skill) skill->SetIsActive(active);
}
}  // namespace

bool PlayerStatsSingleton::IsDoubleShotSkillActive() const { return Active(doubleShotSkill()); }
bool PlayerStatsSingleton::IsQuadroShotSkillActive() const { return Active(quadroShotSkill()); }
bool PlayerStatsSingleton::IsRicochetSkillActive() const { return Active(ricochetSkill()); }
bool PlayerStatsSingleton::IsSkillActive(SkillId id) const { return Active(SkillById(id)); }

bool PlayerStatsSingleton::IsHoneyShotSkillActive() const { return Active(honeyShotSkill()); }

void PlayerStatsSingleton::ApplyHoneyShotSkill() { SetActive(honeyShotSkill(), true); }
void PlayerStatsSingleton::RemoveHoneyShotSkill() { SetActive(honeyShotSkill(), false); }

void PlayerStatsSingleton::ApplyHoneyTurretSkill() {
    SetActive(honeyTurretSkill(), true);
    // The turret takes the pot's place. Removing the turret later does not switch the pot back on.
    SetActive(honeyPotSkill(), false);
}

void PlayerStatsSingleton::RemoveHoneyTurretSkill() { SetActive(honeyTurretSkill(), false); }

void PlayerStatsSingleton::ApplyHoneyFlowSkill() {
    SetActive(honeyFlowSkill(), true);
    SetActive(honeyPotSkill(), false);
    OnHoneyPotSummonChanged.Invoke();
}

void PlayerStatsSingleton::RemoveHoneyFlowSkill() {
    HoneyFlowManager::RemoveFromScene();
    Log::Info("Honey Flow Skill deactivated.");
}

// ------------------------------------------------------------------ registry and counters

#define SWARMBOUND_SKILL_ACCESSOR(Id, accessor, Kind) \
    Id##Skill* PlayerStatsSingleton::accessor() const { return GetSkill<Id##Skill>(); }
// Each table row yields one accessor here and one registry object in InitializeSkills, so a skill
// added to the table gets both.
SWARMBOUND_SKILL_TABLE(SWARMBOUND_SKILL_ACCESSOR)
#undef SWARMBOUND_SKILL_ACCESSOR

void PlayerStatsSingleton::InitializeSkills() {
#define SWARMBOUND_SKILL_CREATE(Id, accessor, Kind) registry_[SkillIndex(SkillId::Id)] = std::make_unique<Id##Skill>();
    SWARMBOUND_SKILL_TABLE(SWARMBOUND_SKILL_CREATE)
#undef SWARMBOUND_SKILL_CREATE
    for (const auto& skill : registry_) skill->BindStore(this);
    // Fresh objects are not taken yet.
    skillFlags = {};
}

void PlayerStatsSingleton::ClearRegistry() {
    // The slots remain but hold null, and loops such as the one in ApplyRun dereference them
    // without checking. InitializeSkills must refill them first.
    for (auto& skill : registry_) skill.reset();
}

// Builds a new run without changing this one. Fields not copied here take RunState's defaults,
// current health among them, which is why callers starting a fresh character follow up with
// SetFreshRunValues.
RunState PlayerStatsSingleton::ResetRunValues(bool keepBonuses) const {
    RunState run;
    run.characterLevel = 1;
    run.currentWave = currentWave;
    run.runSpeedIncrement = runSpeedIncrement;
    run.collectRadiusIncrement = collectRadiusIncrement;
    run.collectSpeedIncrement = collectSpeedIncrement;
    if (keepBonuses) {
        run.maxHealth = maxHealth;
        run.dodge = dodge;
        run.canDash = canDash;
        run.dashSpeed = dashSpeed;
        run.dashCooldown = dashCooldown;
        run.accelerateTime = accelerateTime;
    }
    return run;
}

void PlayerStatsSingleton::ResetStats() {
    // The Gluton listeners hear it while the skill still reads as active.
    if (Skill* gluton = glutonSkill(); gluton && gluton->IsActive()) InvokeGlutonSkillChanged();
    // Assigns only the RunState part, so the story backup and the level-start snapshot survive a
    // reset.
    static_cast<RunState&>(*this) = ResetRunValues(/*keepBonuses=*/true);
    ClearRegistry();
}

void PlayerStatsSingleton::ResetToBaseCharacter() {
    ResetStats();
    InitializeSkills();
    // ResetStats carried over health, dodge, dash and acceleration time; this second pass drops
    // them. It raises no events itself.
    static_cast<RunState&>(*this) = ResetRunValues(/*keepBonuses=*/false);
}

void PlayerStatsSingleton::UpgradeSkill(Skill* skill) {
    if (skill) skill->Upgrade();
}

void PlayerStatsSingleton::RestoreCharacterLevel(int level) {
    // Zero and negative levels count as level 1.
    characterLevel = level < 2 ? 1 : level;
    if (GameManager* manager = GameManager::Instance()) {
        manager->Object().SendMessage("UpdateLevelText");
        manager->SetCounters(0, engine::SaturatingMultiply(3, characterLevel), characterLevel);
    }
    Log::Info("[RESTORE LEVEL] Character level restored to " + std::to_string(characterLevel));
}

// ------------------------------------------------------------------ level-start snapshot

void PlayerStatsSingleton::SaveSnapshotBeforeLevel() {
    // The first snapshot stands until ClearSnapshotBeforeLevel, so a repeated call cannot replace
    // the level's starting values with later ones.
    if (snapshotTaken) return;
    levelStartSnapshot = Run();
    LogSnapshotTaken(*levelStartSnapshot);
    snapshotTaken = true;
}

void PlayerStatsSingleton::RestoreSnapshotBeforeLevel() {
    if (!levelStartSnapshot) return;
    const RunState snapshot = *levelStartSnapshot;  // the restore may run any skill's reset
    RestoreSnapshot(*this, snapshot);
}

void PlayerStatsSingleton::ClearSnapshotBeforeLevel() {
    // Both go together: a flag left set would block the next snapshot.
    levelStartSnapshot.reset();
    snapshotTaken = false;
}

// ------------------------------------------------------------------ the run as a value

void PlayerStatsSingleton::ApplyRun(const RunState& run) {
    if (GetAllSkills().empty()) InitializeSkills();
    for (const auto& skill : registry_) {
        // Only disagreements cause work: a skill the run lacks is reset, one it has but this store
        // does not is reapplied, and the rest are left alone.
        const bool wanted = run.Flags(skill->Id()).upgraded;
        if (!wanted && skill->IsUpgraded()) {
            skill->Reset();
        } else if (wanted && !skill->IsUpgraded()) {
            skill->Reapply();  // paid for when the run took it
        }
    }
    // Read after the skills have acted but before the overwrite, so the last loop can tell which
    // flags the overwrite itself changed.
    const RunState reached = Run();
    static_cast<RunState&>(*this) = run;

    // The values the skills' own operations could not reach (an order-dependent product, a
    // reset that does not undo its upgrade) are now exact: tell everyone who shows them.
    InvokeMaxHealthChanged();
    InvokeHealthChanged();
    InvokeHealthRegenChanged();
    InvokeDodgeChanged();
    OnRunSpeedChanged.Invoke();
    OnCollectRadiusLevelChanged.Invoke(collectRadiusLevel);
    OnAttackSpeedChanged.Invoke();
    NotifyDashChanged();
    for (const auto& skill : registry_)
        if (reached.Flags(skill->Id()) != run.Flags(skill->Id())) skill->NotifyChanged();
}

// ------------------------------------------------------------------ quick sessions

void PlayerStatsSingleton::StartQuickSession() {
    // A second start would back up the quick character over the story run.
    if (isInTemporarySession) return;
    storyStateBackup = Run();
    // Clears counters from an earlier session. If there is no manager now, this stays empty and
    // RestoreStoryRun derives them from the run instead.
    storyCrystals_.reset();
    if (const GameManager* manager = GameManager::Instance())
        storyCrystals_ = CrystalCounters{manager->GetCrystalCount(), manager->GetMaxCrystalCount(), manager->GetCurrentLevel()};

    // A fresh character: the run reset alone would keep the story's health and dodge bonuses.
    ResetToBaseCharacter();
    // Has to follow the base reset, because full health depends on the base maximum.
    SetFreshRunValues();
    isInTemporarySession = true;
    SyncCrystalManager();
    Log::Info("[QUICK] Temporary session started (clean build).");
}

void PlayerStatsSingleton::RestartQuickSession() {
    if (!isInTemporarySession) {
        StartQuickSession();
        return;
    }
    // No new backup is taken, so the story run saved at the session's start is still the one
    // restored at its end.
    ResetToBaseCharacter();
    SetFreshRunValues();
    SyncCrystalManager();
}

void PlayerStatsSingleton::EndQuickSessionAndRestoreStory() {
    if (!isInTemporarySession) return;
    // The backup holds the story as it stood when the session began. The level-start snapshot is
    // only the fallback, and it is used up here.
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
    // OnDestroy calls this as well; once the session has ended, a further call returns here.
    if (!isInTemporarySession) return;
    if (storyStateBackup) RestoreStoryRun();
    storyStateBackup.reset();
    isInTemporarySession = false;
}

void PlayerStatsSingleton::RestoreStoryRun() {
    // The callers have checked that a backup exists. It is moved into a local and cleared first,
    // so the skill code that ApplyRun runs works from a copy nothing else can change.
    const RunState story = std::move(*storyStateBackup);
    storyStateBackup.reset();
    // Comes before the manager's part, since the fallback below reads the restored experience and
    // level.
    ApplyRun(story);
    if (GameManager* manager = GameManager::Instance()) {
        if (storyCrystals_) {
            manager->SetCounters(storyCrystals_->crystalCount, storyCrystals_->maxCrystalCount, storyCrystals_->level);
        } else {
            // Experience 5 at level 3 becomes 5 of 12 crystals, by the same four-per-level rule
            // the manager uses.
            manager->SetCounters(engine::SaturatingToInt(experienceProgress), engine::SaturatingMultiply(4, characterLevel),
                                 characterLevel);
        }
        // SetCounters leaves the HUD alone, so the label and bar are redrawn here.
        manager->UpdateLevelText();
        manager->UpdateCrystalSlider();
    }
    storyCrystals_.reset();
}

}  // namespace game
