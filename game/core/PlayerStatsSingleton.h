#pragma once
// The stats store: the one record of the hero's run. The run itself is a RunState value (base
// stats and the multipliers that skills raise, the level with its experience and points,
// health, the skill flags); the store adds the change events and one object of every
// level-up skill (the registry, indexed by SkillId).
//
// One store exists, it survives scene loads and is reached through Instance(). It decides at
// creation between a fresh run, a pending reset ("ShouldResetStats") and a loaded save, and
// it keeps the two in-memory copies of the run: the level-start snapshot and, during a quick
// session, the story run.
//
// Change events are raised synchronously inside the operation that changed the value; a
// subscriber keeps its token or engine::Connection and lets go of it when disabled or
// destroyed.
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Saturating.h"
#include "game/core/RunState.h"
#include "game/skills/SkillId.h"

namespace game {

class Skill;

class PlayerStatsSingleton : public engine::Component, public RunState {
public:
    PlayerStatsSingleton();
    ~PlayerStatsSingleton() override;

    static PlayerStatsSingleton* Instance();

    void Awake() override;
    void OnDestroy() override;

    // ---- Health and dodge
    int CurrentHealth() const { return currentHealth; }
    // Clamps to 0 ... maxHealth and raises OnHealthChanged, also when nothing changed.
    void SetCurrentHealth(int value);
    // Adds to the health the hero has, up to maxHealth: every heal goes through here.
    void Heal(int amount);
    // The weapons' vampirism: logs the attempt, then heals.
    void RestoreHealth(int amount);
    void RestoreFullHealthOnLevelStart();
    void InvokeHealthChanged() { OnHealthChanged.Invoke(); }
    void InvokeMaxHealthChanged() { OnMaxHealthChanged.Invoke(); }
    void InvokeHealthRegenChanged() { OnHealthRegenChanged.Invoke(); }
    float Dodge() const { return dodge; }
    void SetDodge(float value) { dodge = value; }  // no event
    void IncreaseDodge(float amount);
    void DecreaseDodge(float amount);  // never below 0
    void InvokeDodgeChanged() { OnDodgeChanged.Invoke(); }

    // ---- Movement
    void IncreaseRunSpeed(float increment);
    void EnableAccelerate(float speedIncrement, float time);
    void DisableAccelerate() { accelerateSkillActive = false; }  // the increment stays
    float GetMaxAccelerateSpeed() const;
    float GetAccelerateTime() const { return accelerateTime; }
    void SetDashParameters(float speed, float cooldown);
    float GetDashSpeed() const { return dashSpeed; }
    float GetDashCooldown() const { return dashCooldown; }
    void NotifyDashChanged() { OnDashChanged.Invoke(); }

    // ---- Collection, damage and firing
    // The increment may be negative (a collection skill taken back).
    void IncreaseCollectRadiusLevel(int increment);
    // A flat share added to the damage multiplier (negative to take it back).
    void IncreaseDamageMultiplier(float increment);
    // A factor the shot skills put on the base damage.
    void MultiplyDamageFactor(float factor);
    // (minimum, maximum) of a hero bullet's damage: 5x and 7x the multiplier, each product
    // in single precision rounded half to even.
    std::pair<int, int> GetDamageValues() const;
    bool IsCriticalDamageSkillActive() const { return isCriticalDamageSkillActive; }
    void SetCriticalDamageSkillActive(bool active) { isCriticalDamageSkillActive = active; }
    int GetCriticalHitChance() const { return criticalHitChance; }
    float GetCriticalDamageMultiplier() const { return criticalDamageMultiplier; }
    // Adds 0.3 to the attack and bullet speed multipliers once, until ResetAttackSpeedFlag.
    void ApplyAttackSpeedSkill();
    void ResetAttackSpeedFlag() { isAttackSpeedApplied = false; }
    float GetAttackSpeed() const { return 1.0f / attackSpeedMultiplier; }  // seconds between shots
    float GetBulletSpeed() const { return 10.0f * bulletSpeedMultiplier; }  // world units per second

    // ---- Skill state read by the weapons and summons (a missing skill counts as inactive)
    bool IsDoubleShotSkillActive() const;
    bool IsQuadroShotSkillActive() const;
    bool IsRicochetSkillActive() const;
    bool IsHoneyShotSkillActive() const;
    void ApplyHoneyShotSkill();
    void RemoveHoneyShotSkill();
    void ApplyHoneyTurretSkill();  // no event
    void RemoveHoneyTurretSkill();
    void ApplyHoneyFlowSkill();  // raises OnHoneyPotSummonChanged
    void RemoveHoneyFlowSkill();  // destroys the honey-flow manager, if any
    void InvokeAoeAttackChanged() { OnAoeAttackChanged.Invoke(); }
    void InvokePuppySummonChanged() { OnPuppySummonChanged.Invoke(); }
    void InvokeTeenDogChanged() { OnTeenDogChanged.Invoke(); }
    void InvokeDogSummonChanged() { OnDogSummonChanged.Invoke(); }
    void InvokeGeminiChanged() { OnGeminiChanged.Invoke(); }
    void InvokeBirdSummonChanged() { OnBirdSummonChanged.Invoke(); }
    void InvokeShieldSkillChanged() { OnShieldSkillChanged.Invoke(); }
    void InvokeMintShieldSkillChanged() { OnMintShieldSkillChanged.Invoke(); }
    void InvokeFireShieldSkillChanged() { OnFireShieldSkillChanged.Invoke(); }
    void InvokeSunShieldSkillChanged() { OnSunShieldSkillChanged.Invoke(); }
    void InvokeLactoseIntoleranceChanged() { OnLactoseIntoleranceChanged.Invoke(); }
    void InvokeGarlicStenchChanged() { OnGarlicStenchChanged.Invoke(); }
    void InvokeChiliCreatureChanged() { OnChiliCreatureChanged.Invoke(); }
    void InvokeTwisterChanged() { OnTwisterChanged.Invoke(); }
    void InvokeHoneyPotSummonChanged() { OnHoneyPotSummonChanged.Invoke(); }
    void InvokeMintWaveAttackChanged() { OnMintWaveAttackChanged.Invoke(); }
    void InvokeMintAttackChanged() { OnMintAttackChanged.Invoke(); }
    void InvokeDoubleShotSkillChanged() { OnDoubleShotSkillChanged.Invoke(); }
    void InvokeQuadroShotSkillChanged() { OnQuadroShotSkillChanged.Invoke(); }
    void InvokeRicochetSkillChanged() { OnRicochetSkillChanged.Invoke(); }
    void InvokeShadowCloneChanged() { OnShadowCloneChanged.Invoke(); }
    void InvokeBirdMineChanged() { OnBirdMineChanged.Invoke(); }
    void InvokeBirdScreamChanged() { OnBirdScreamChanged.Invoke(); }
    void InvokeHyperDashChanged() { OnHyperDashChanged.Invoke(); }
    void InvokeGlutonSkillChanged() { OnGlutonSkillChanged.Invoke(); }

    // ---- Registry and run counters
    void InitializeSkills();
    // The run reset: the fresh run's values at level 1 (points, health 100, base speeds and
    // multipliers, the fresh collect-radius level, no kills, no skill taken) and an empty
    // registry. It leaves maxHealth, dodge, canDash, the dash and acceleration-time values and
    // the wave, so bonuses of skills taken before it stay there; callers follow it with
    // InitializeSkills().
    void ResetStats();
    // The registry, in catalogue order; empty after the run reset until InitializeSkills.
    // InitializeSkills and the run reset replace the skill objects (a quick session's start,
    // a load), so read it again afterwards rather than keeping pointers into it.
    using Registry = std::span<const std::unique_ptr<Skill>>;
    Registry GetAllSkills() const { return registry_[0] ? Registry(registry_) : Registry(); }
    // The registry's object of skill class T, or null while the registry is empty. For a base
    // class (EventSkill, Skill) the first entry of that class.
    template <typename T>
    T* GetSkill() const {
        if constexpr (requires { SkillIdOf<T>::value; }) {
            return static_cast<T*>(registry_[SkillIndex(SkillIdOf<T>::value)].get());
        } else {
            for (const auto& s : registry_)
                if (auto* t = dynamic_cast<T*>(s.get())) return t;
            return nullptr;
        }
    }
    // The registry entry of a skill, or null while the registry is empty.
    Skill* SkillById(SkillId id) const { return registry_[SkillIndex(id)].get(); }
    // Whether that skill is taken and active (false while the registry is empty).
    bool IsSkillActive(SkillId id) const;
    // The named skill references: maxHealthSkill(), hPBoostSkill(), ... (null while the
    // registry is empty).
#define SWARMBOUND_SKILL_ACCESSOR(Id, accessor, Kind) Id##Skill* accessor() const;
    SWARMBOUND_SKILL_TABLE(SWARMBOUND_SKILL_ACCESSOR)
#undef SWARMBOUND_SKILL_ACCESSOR
    void UpgradeSkill(Skill* skill);
    void IncreaseEnemyCount() { enemiesDestroyed = engine::SaturatingAdd(enemiesDestroyed, 1); }
    void SetCurrentWave(int wave) { currentWave = wave; }
    void SetCharacterLevel(int level) { characterLevel = level; }
    // Used by the snapshot restore: sets the level (at least 1) and the crystal manager's
    // counters, with a threshold of 3 x level.
    void RestoreCharacterLevel(int level);

    // ---- The run as a value
    const RunState& Run() const { return *this; }
    // Makes the store hold `run` and tells the world: skills `run` has not taken are taken
    // back and missing ones are put back (without spending points), so their components,
    // summons and managers follow; then every value is copied, and the listeners of the
    // stats and of every skill whose flags changed hear the result.
    void ApplyRun(const RunState& run);

    // ---- Level-start snapshot
    void SaveSnapshotBeforeLevel();
    void RestoreSnapshotBeforeLevel();
    void ClearSnapshotBeforeLevel();

    // ---- Quick sessions: a fresh character played aside from the story run
    void StartQuickSession();
    void RestartQuickSession();
    void EndQuickSessionAndRestoreStory();
    // The application is closing: a running quick session gives the story run back (in
    // memory only; nothing is written).
    void OnApplicationQuit();

    // The base character, as a fresh store holds it: the run reset, a fresh registry, and
    // maximum health, dodge and the dash and acceleration values back at their initial values.
    void ResetToBaseCharacter();

    // ---- Fields beside the run (the run's own fields are RunState's)
    bool isInTemporarySession = false;
    std::optional<RunState> storyStateBackup;  // the story run while a quick session plays
    bool snapshotTaken = false;
    std::optional<RunState> levelStartSnapshot;  // the run as the current level started

    engine::Event<> OnHealthChanged;
    engine::Event<> OnMaxHealthChanged;
    engine::Event<> OnHealthRegenChanged;
    engine::Event<> OnDodgeChanged;
    engine::Event<> OnRunSpeedChanged;
    engine::Event<int> OnCollectRadiusLevelChanged;  // the new level
    engine::Event<> OnAttackSpeedChanged;
    engine::Event<> OnDashChanged;
    engine::Event<> OnAoeAttackChanged;
    engine::Event<> OnPuppySummonChanged;
    engine::Event<> OnTeenDogChanged;
    engine::Event<> OnDogSummonChanged;
    engine::Event<> OnGeminiChanged;
    engine::Event<> OnBirdSummonChanged;
    engine::Event<> OnShieldSkillChanged;
    engine::Event<> OnMintShieldSkillChanged;
    engine::Event<> OnFireShieldSkillChanged;
    engine::Event<> OnSunShieldSkillChanged;
    engine::Event<> OnLactoseIntoleranceChanged;
    engine::Event<> OnGarlicStenchChanged;
    engine::Event<> OnChiliCreatureChanged;
    engine::Event<> OnTwisterChanged;
    engine::Event<> OnHoneyPotSummonChanged;
    engine::Event<> OnMintWaveAttackChanged;
    engine::Event<> OnMintAttackChanged;
    engine::Event<> OnDoubleShotSkillChanged;
    engine::Event<> OnQuadroShotSkillChanged;
    engine::Event<> OnRicochetSkillChanged;
    engine::Event<> OnShadowCloneChanged;
    engine::Event<> OnBirdMineChanged;
    engine::Event<> OnBirdScreamChanged;
    engine::Event<> OnHyperDashChanged;
    engine::Event<> OnGlutonSkillChanged;

private:
    // The crystal manager's counters when a quick session started.
    struct CrystalCounters {
        int crystalCount, maxCrystalCount, level;
    };

    void SetFreshRunValues();
    // The run reset's values: the fresh run, at level 1, keeping what `keepBonuses` says the
    // run reset keeps (maximum health, dodge, the dash and acceleration-time values, the wave).
    RunState ResetRunValues(bool keepBonuses) const;
    void ClearRegistry();
    void RecomputeDamageMultiplier() { damageMultiplier = damageFactor + damageBonus; }
    void RestoreStoryRun();
    void SyncCrystalManager();

    std::array<std::unique_ptr<Skill>, kSkillCount> registry_;
    std::optional<CrystalCounters> storyCrystals_;
};

}  // namespace game
