#pragma once
// The stats store: the one record of the hero's run. Base stats and the multipliers that
// skills raise, the character level with its experience and skill points, current and
// maximum health, and one object of every level-up skill (the registry, in catalogue order).
//
// One store exists, it survives scene loads and is reached through Instance(). It decides at
// creation between a fresh run, a pending reset ("ShouldResetStats") and a loaded save, and
// it keeps the two in-memory copies of the run: the level-start snapshot and, during a quick
// session, the story run.
//
// Change events are raised synchronously inside the operation that changed the value; a
// subscriber keeps its token or engine::Connection and lets go of it when disabled or
// destroyed.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Saturating.h"
#include "game/levels/PlayerSnapshot.h"
#include "game/levels/SaveData.h"
#include "game/skills/SkillId.h"

namespace game {

class Skill;
class MaxHealthSkill;
class HPBoostSkill;
class DodgeSkill;
class VampirismSkill;
class CollectRadiusSkill;
class GlutonSkill;
class RunSpeedSkill;
class AccelerateSkill;
class DashSkill;
class HyperDashSkill;
class DamageSkill;
class CriticalDamageSkill;
class AttackSpeedSkill;
class AoeAttackSkill;
class DoubleShotSkill;
class QuadroShotSkill;
class RicochetSkill;
class PuppySummonSkill;
class TeenDogSkill;
class DogSummonSkill;
class GeminiSkill;
class ShieldSkill;
class MintShieldSkill;
class FireShieldSkill;
class SunShieldSkill;
class LactoseIntoleranceSkill;
class GarlicStenchSkill;
class ChiliCreatureSkill;
class TwisterSkill;
class HoneyShotSkill;
class HoneyPotSkill;
class HoneyFlowSkill;
class HoneyTurretSkill;
class MintWaveSkill;
class MintSkill;
class ShadowCloneSkill;
class ShadowCloneXSkill;
class BirdSummonSkill;
class BirdMineSkill;
class BirdScreamSkill;
class BirdCoupleSkill;

class PlayerStatsSingleton : public engine::Component {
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
    // Heals up to maxHealth (the weapons' vampirism).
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
    void IncreaseDamageMultiplier(float increment) { damageMultiplier += increment; }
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
    // The run reset: points, level 1, health 100, base speeds and multipliers, collect radius
    // level 2, no kills, and an empty registry. It leaves maxHealth, dodge, canDash and the
    // dash and acceleration-time values, so bonuses of skills taken before it stay there;
    // callers follow it with InitializeSkills().
    void ResetStats();
    // The registry. InitializeSkills and the run reset replace it and free the old skill
    // objects (a quick session's start and end, a load), so read it again afterwards rather
    // than keeping pointers into it.
    const std::vector<std::unique_ptr<Skill>>& GetAllSkills() const { return skills; }
    // The first registry entry of class T (or derived from it), or null.
    template <typename T>
    T* GetSkill() const {
        for (const auto& s : skills)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    // The registry entry of a skill, or null while the registry is empty.
    Skill* SkillById(SkillId id) const { return skills.size() == kSkillCount ? skills[SkillIndex(id)].get() : nullptr; }
    void UpgradeSkill(Skill* skill);
    void IncreaseEnemyCount() { enemiesDestroyed = engine::SaturatingAdd(enemiesDestroyed, 1); }
    void SetCurrentWave(int wave) { currentWave = wave; }
    void SetCharacterLevel(int level) { characterLevel = level; }
    // Used by the snapshot restore: sets the level (at least 1) and the crystal manager's
    // counters, with a threshold of 3 x level.
    void RestoreCharacterLevel(int level);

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

    // ---- Fields (declaration order of the record; see the run reset for reset values)
    bool isInTemporarySession = false;
    std::optional<SaveData> storyStateBackup;
    std::vector<std::unique_ptr<Skill>> skills;  // the registry, owned
    int skillPoints = 0;
    int maxHealth = 100;
    float healthRegenPerSecond = 0;  // health per second
    float runSpeed = 5;               // world units per second
    float runSpeedIncrement = 1;
    int collectRadiusLevel = 1;  // the run reset writes 2
    float collectRadiusIncrement = 1;  // crystal attraction radius gained per collect-radius level
    float collectSpeedIncrement = 5;   // crystal flight speed gained per level, world units per second
    float damageMultiplier = 1;
    float criticalDamageMultiplier = 2;
    int criticalHitChance = 3;  // one in N
    float attackSpeedMultiplier = 1;  // shots per second
    float bulletSpeedMultiplier = 1;
    float accelerateSpeedIncrement = 0;  // world units per second
    float accelerateTime = 0;            // seconds to reach the extra speed
    int currentWave = 0;                 // build index of the level being played
    int enemiesDestroyed = 0;            // never saved
    int characterLevel = 0;
    int dashLevel = 0;  // 0 = no dash
    bool canDash = true;
    float dashSpeed = 0;     // world units per second
    float dashCooldown = 0;  // seconds
    MaxHealthSkill* maxHealthSkill = nullptr;
    HPBoostSkill* hPBoostSkill = nullptr;
    DodgeSkill* dodgeSkill = nullptr;
    VampirismSkill* vampirismSkill = nullptr;
    CollectRadiusSkill* collectRadiusSkill = nullptr;
    GlutonSkill* glutonSkill = nullptr;
    RunSpeedSkill* runSpeedSkill = nullptr;
    AccelerateSkill* accelerateSkill = nullptr;
    DashSkill* dashSkill = nullptr;
    HyperDashSkill* hyperDashSkill = nullptr;
    DamageSkill* damageSkill = nullptr;
    CriticalDamageSkill* criticalDamageSkill = nullptr;
    AttackSpeedSkill* attackSpeedSkill = nullptr;
    AoeAttackSkill* aoeAttackSkill = nullptr;
    DoubleShotSkill* doubleShotSkill = nullptr;
    QuadroShotSkill* quadroShotSkill = nullptr;
    RicochetSkill* ricochetSkill = nullptr;
    PuppySummonSkill* puppySummonSkill = nullptr;
    TeenDogSkill* teenDogSkill = nullptr;
    DogSummonSkill* dogSummonSkill = nullptr;
    GeminiSkill* geminiSkill = nullptr;
    ShieldSkill* shieldSkill = nullptr;
    MintShieldSkill* mintShieldSkill = nullptr;
    FireShieldSkill* fireShieldSkill = nullptr;
    SunShieldSkill* sunShieldSkill = nullptr;
    LactoseIntoleranceSkill* lactoseIntoleranceSkill = nullptr;
    GarlicStenchSkill* garlicStenchSkill = nullptr;
    ChiliCreatureSkill* chiliCreatureSkill = nullptr;
    TwisterSkill* twisterSkill = nullptr;
    HoneyShotSkill* honeyShotSkill = nullptr;
    HoneyPotSkill* honeyPotSkill = nullptr;
    HoneyFlowSkill* honeyFlowSkill = nullptr;
    HoneyTurretSkill* honeyTurretSkill = nullptr;
    MintWaveSkill* mintWaveSkill = nullptr;
    MintSkill* mintSkill = nullptr;
    ShadowCloneSkill* shadowCloneSkill = nullptr;
    ShadowCloneXSkill* shadowCloneXSkill = nullptr;
    BirdSummonSkill* birdSummonSkill = nullptr;
    BirdMineSkill* birdMineSkill = nullptr;
    BirdScreamSkill* birdScreamSkill = nullptr;
    BirdCoupleSkill* birdCoupleSkill = nullptr;
    bool snapshotTaken = false;
    std::optional<PlayerSnapshot> levelStartSnapshot;
    float experienceProgress = 0;  // crystals toward the next level, mirrored from GameManager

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

    float dodge = 0;  // 0.2 per dodge skill
    bool accelerateSkillActive = false;
    bool isDamageSkillActive = false;
    bool isAttackSpeedApplied = false;

private:
    // Every value of the run, skill flags included: what a quick session puts back.
    struct StoryRun;

    template <typename T>
    T* AddSkill(T*& field);
    void SetFreshRunValues();
    void RestoreStoryRun();
    void SyncCrystalManager();

    int currentHealth = 100;  // only through SetCurrentHealth or the run reset
    bool isCriticalDamageSkillActive = false;
    std::unique_ptr<StoryRun> storyRunExact_;
};

}  // namespace game
