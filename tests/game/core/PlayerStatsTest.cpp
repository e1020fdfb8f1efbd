/*
 * Checks PlayerStatsSingleton: how the store is created, replaced and reset, how its setters clamp
 * and raise events, and how its skill registry is filled and searched. Tests get a store from
 * MakeStore, change fields or take skills, then read back values, event counts and log lines.
 * ResetStats empties the skill registry, and InitializeSkills has to run before skills can be
 * taken again. The last test adds a GameManager, because restoring a level also rewrites that
 * manager's counters.
 */
#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "game/levels/PrefsKeys.h"
#include "game/levels/SaveSystem.h"
#include "tests/game/core/RunCoreTestSupport.h"

namespace {

using game::PlayerStatsSingleton;
using game::SkillId;
using runcore_test::RunCoreWorld;

class PlayerStats : public RunCoreWorld {};

TEST_F(PlayerStats, FreshRunStartsAtLevelOneWithFullHealthAndASnapshot) {
    PlayerStatsSingleton* s = MakeStore();
    ASSERT_EQ(PlayerStatsSingleton::Instance(), s);
    EXPECT_TRUE(s->Object().IsPersistent());
    EXPECT_EQ(s->characterLevel, 1);
    EXPECT_EQ(s->CurrentHealth(), 100);
    EXPECT_EQ(s->collectRadiusLevel, 1);  // the run reset writes the same
    EXPECT_EQ(s->GetAllSkills().size(), game::kSkillCount);
    EXPECT_TRUE(s->snapshotTaken);
    // The messages are compared with the log as written here, so rewording them in the store fails
    // this test.
    EXPECT_TRUE(log().Contains("PlayerStatsSingleton created"));
    EXPECT_TRUE(log().Contains("[INIT] Первый запуск — установлен уровень 1 и обнулён опыт."));
    EXPECT_TRUE(log().Contains("[FINAL STATE] LVL: 1, EXP: 0"));
}

TEST_F(PlayerStats, ASecondStoreRemovesItselfAndTheFirstKeepsItsValues) {
    PlayerStatsSingleton* first = MakeStore("First");
    first->characterLevel = 7;
    first->skillPoints = 3;
    engine::SceneObject* secondObject = Create("Second");
    secondObject->AddComponent<PlayerStatsSingleton>();
    StepFrames(1);
    EXPECT_EQ(engine::Engine::Instance()->Find("Second"), nullptr);
    EXPECT_EQ(PlayerStatsSingleton::Instance(), first);
    EXPECT_EQ(first->characterLevel, 7);
    EXPECT_EQ(first->skillPoints, 3);
    // The second store must leave before it announces itself, so the message stays at one.
    EXPECT_EQ(log().Count("PlayerStatsSingleton created"), 1);
}

TEST_F(PlayerStats, InstanceReadsEmptyOnceTheStoreIsDestroyed) {
    PlayerStatsSingleton* s = MakeStore();
    engine::Destroy(&s->Object());
    StepFrames(1);
    EXPECT_EQ(PlayerStatsSingleton::Instance(), nullptr);
    PlayerStatsSingleton* fresh = MakeStore("Fresh");
    EXPECT_EQ(PlayerStatsSingleton::Instance(), fresh);
}

// A level 9 save and a pending reset flag meet at the next start. The flag has to win before the
// save is read, otherwise level 9 would come back.
TEST_F(PlayerStats, PendingResetDeletesTheSaveBeforeAnyLoad) {
    {
        PlayerStatsSingleton* s = MakeStore();
        s->characterLevel = 9;
        ASSERT_TRUE(game::SaveSystem::Save(s));
    }
    engine::Prefs::SetInt(game::keys::ShouldResetStats, 1);
    // Written out first, so the flag is still there after Restart.
    engine::Prefs::Save();
    Restart();
    log().Clear();

    PlayerStatsSingleton* s = MakeStore();
    EXPECT_FALSE(game::SaveSystem::HasSave());
    EXPECT_TRUE(log().Contains("[SAVE SYSTEM] Save file deleted."));
    // Level 1 alone would not show that loading was skipped, since a reset after a load gives the
    // same level; the absent load message does.
    EXPECT_FALSE(log().ContainsSubstring("[LOADED DATA]"));
    EXPECT_TRUE(log().Contains("[FIXED] Уровень и опыт обнулены вручную после ResetStats"));
    EXPECT_EQ(s->characterLevel, 1);
    EXPECT_EQ(s->CurrentHealth(), s->maxHealth);
    EXPECT_FALSE(engine::Prefs::HasKey(game::keys::ShouldResetStats));
    Restart();  // the key removal was saved
    EXPECT_FALSE(engine::Prefs::HasKey(game::keys::ShouldResetStats));
}

struct HealthCase {
    int start;
    int requested;
    int stored;
    bool jumpWarning;  // requested more than 10 above the old health
};

class CurrentHealth : public RunCoreWorld, public ::testing::WithParamInterface<HealthCase> {};

// The event is raised once per call even when the value stays the same, as in the 50 to 50 case.
TEST_P(CurrentHealth, IsClampedAndAlwaysRaisesTheEvent) {
    const HealthCase c = GetParam();
    PlayerStatsSingleton* s = MakeStore();
    // The starting value is set before the listener is connected and the log cleared, so neither
    // its event nor a warning from it is counted.
    s->SetCurrentHealth(c.start);
    int raised = 0;
    engine::Connection conn = s->OnHealthChanged.Connect([&] { ++raised; });
    log().Clear();
    s->SetCurrentHealth(c.requested);
    EXPECT_EQ(s->CurrentHealth(), c.stored);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(log().Contains(engine::LogLevel::Warning,
                             "[!!!] ВНЕЗАПНЫЙ СКАЧОК HP. Возможно, кто-то задаёт maxHealth напрямую."),
              c.jumpWarning);
}

// The warning looks at the requested value, not the stored one: 95 to 200 is stored as 100, a rise
// of 5, yet it warns because 200 is 105 above. The limit is exclusive: 50 to 60 is quiet, 50 to 61
// warns.
INSTANTIATE_TEST_SUITE_P(Cases, CurrentHealth,
                         ::testing::Values(HealthCase{50, -5, 0, false}, HealthCase{50, 150, 100, true},
                                           HealthCase{50, 50, 50, false}, HealthCase{50, 60, 60, false},
                                           HealthCase{50, 61, 61, true}, HealthCase{95, 200, 100, true},
                                           HealthCase{100, 100, 100, false}));

TEST_F(PlayerStats, RestoreHealthStopsAtTheMaximum) {
    PlayerStatsSingleton* s = MakeStore();
    s->SetCurrentHealth(95);
    s->RestoreHealth(10);
    EXPECT_EQ(s->CurrentHealth(), 100);
    // 95 + 10 would be 105; the logged Intended value is already capped at the maximum.
    EXPECT_TRUE(log().Contains("[VAMPIRISM] Trying to restore 10 HP (Before: 95, Intended: 100, Max: 100)"));
}

TEST_F(PlayerStats, DodgeNeverDropsBelowZeroAndStillRaisesItsEvent) {
    PlayerStatsSingleton* s = MakeStore();
    s->SetDodge(0.1f);
    int raised = 0;
    engine::Connection conn = s->OnDodgeChanged.Connect([&] { ++raised; });
    // 0.1 - 0.2 would be negative, so the stored value stops at zero, and the event is still due.
    s->DecreaseDodge(0.2f);
    EXPECT_EQ(s->Dodge(), 0.0f);
    EXPECT_EQ(raised, 1);
}

struct DamageCase {
    float multiplier;
    int min, max;
};

class DamageRange : public RunCoreWorld, public ::testing::WithParamInterface<DamageCase> {};

// An exact half goes to the even neighbour: with the 5 to 7 range of multiplier 1, a multiplier of
// 0.5 gives 2.5 and 3.5, which become 2 and 4.
TEST_P(DamageRange, RoundsSinglePrecisionProductsHalfToEven) {
    PlayerStatsSingleton* s = MakeStore();
    s->damageMultiplier = GetParam().multiplier;
    const auto [lo, hi] = s->GetDamageValues();
    EXPECT_EQ(lo, GetParam().min);
    EXPECT_EQ(hi, GetParam().max);
}

// The 0.7 row depends on float arithmetic: 5 x 0.7f rounds to exactly 3.5 and so to 4, while a
// double product of the same 0.7f stays just under 3.5 and would give 3.
INSTANTIATE_TEST_SUITE_P(Table, DamageRange,
                         ::testing::Values(DamageCase{1.0f, 5, 7}, DamageCase{1.3f, 6, 9}, DamageCase{0.5f, 2, 4},
                                           DamageCase{0.8f, 4, 6}, DamageCase{0.7f, 4, 5},
                                           DamageCase{0.56f, 3, 4}, DamageCase{1.2f, 6, 8}));

TEST_F(PlayerStats, AttackSpeedBonusIsAddedOnceUntilItsFlagIsReset) {
    PlayerStatsSingleton* s = MakeStore();
    int raised = 0;
    engine::Connection conn = s->OnAttackSpeedChanged.Connect([&] { ++raised; });
    s->ApplyAttackSpeedSkill();
    s->ApplyAttackSpeedSkill();
    EXPECT_FLOAT_EQ(s->attackSpeedMultiplier, 1.3f);
    EXPECT_FLOAT_EQ(s->bulletSpeedMultiplier, 1.3f);
    EXPECT_EQ(raised, 1);
    // Clears only the guard, not the bonus: the multiplier stays at 1.3 and the next call adds
    // another 0.3.
    s->ResetAttackSpeedFlag();
    EXPECT_FLOAT_EQ(s->attackSpeedMultiplier, 1.3f);
    s->ApplyAttackSpeedSkill();
    EXPECT_FLOAT_EQ(s->attackSpeedMultiplier, 1.6f);
    EXPECT_FLOAT_EQ(s->bulletSpeedMultiplier, 1.6f);
    EXPECT_EQ(raised, 2);
}

TEST_F(PlayerStats, RunResetWritesItsValuesAndLeavesTheSkillBonusFields) {
    PlayerStatsSingleton* s = MakeStore();
    // The fields that the reset writes are first moved off their reset values, so a skipped write
    // shows up.
    s->skillPoints = 4;
    s->accelerateSpeedIncrement = 1.5f;
    s->accelerateSkillActive = true;
    s->healthRegenPerSecond = 2;
    s->runSpeed = 7;
    s->experienceProgress = 3;
    s->collectRadiusLevel = 4;
    s->characterLevel = 8;
    s->dashLevel = 1;
    s->damageMultiplier = 1.4f;
    s->isAttackSpeedApplied = true;
    s->criticalDamageMultiplier = 1;
    s->criticalHitChance = 0;
    s->attackSpeedMultiplier = 1.6f;
    s->bulletSpeedMultiplier = 1.6f;
    s->SetCriticalDamageSkillActive(true);
    s->isDamageSkillActive = true;
    s->enemiesDestroyed = 30;
    // Left alone by the reset:
    s->maxHealth = 150;
    // Must follow the raised maximum, since 120 would otherwise be clamped to 100.
    s->SetCurrentHealth(120);
    s->dodge = 0.2f;
    s->canDash = false;
    s->dashSpeed = 20;
    s->dashCooldown = 5;
    s->accelerateTime = 3;
    s->currentWave = 9;
    Take(*s, SkillId::Shield);

    s->ResetStats();
    EXPECT_EQ(s->skillPoints, 0);
    EXPECT_EQ(s->accelerateSpeedIncrement, 0);
    EXPECT_FALSE(s->accelerateSkillActive);
    EXPECT_EQ(s->healthRegenPerSecond, 0);
    EXPECT_EQ(s->runSpeed, 5);
    EXPECT_EQ(s->experienceProgress, 0);
    // Health returns to a fixed 100, not to the maximum of 150 that the reset leaves in place.
    EXPECT_EQ(s->CurrentHealth(), 100);
    EXPECT_EQ(s->collectRadiusLevel, 1);  // as on a fresh run, so a loaded run collects as the live one
    EXPECT_EQ(s->characterLevel, 1);
    EXPECT_EQ(s->dashLevel, 0);
    EXPECT_EQ(s->damageMultiplier, 1);
    EXPECT_FALSE(s->isAttackSpeedApplied);
    EXPECT_EQ(s->criticalDamageMultiplier, 2);
    EXPECT_EQ(s->criticalHitChance, 3);
    EXPECT_EQ(s->attackSpeedMultiplier, 1);
    EXPECT_EQ(s->bulletSpeedMultiplier, 1);
    EXPECT_FALSE(s->IsCriticalDamageSkillActive());
    EXPECT_FALSE(s->isDamageSkillActive);
    EXPECT_EQ(s->enemiesDestroyed, 0);
    EXPECT_TRUE(s->GetAllSkills().empty());
    // Skill accessors return null after a reset until InitializeSkills fills the registry again,
    // so callers must not keep using them unchecked.
    EXPECT_EQ(s->shieldSkill(), nullptr);
    EXPECT_EQ(s->SkillById(SkillId::Shield), nullptr);

    EXPECT_EQ(s->maxHealth, 150);
    EXPECT_FLOAT_EQ(s->dodge, 0.2f);
    EXPECT_FALSE(s->canDash);
    EXPECT_EQ(s->dashSpeed, 20);
    EXPECT_EQ(s->dashCooldown, 5);
    EXPECT_EQ(s->accelerateTime, 3);
    EXPECT_EQ(s->currentWave, 9);
}

TEST_F(PlayerStats, RunResetWithGlutonActiveRaisesItsEventOnceAndKeepsDamageAtOne) {
    PlayerStatsSingleton* s = MakeStore();
    Take(*s, SkillId::CollectRadius);
    Take(*s, SkillId::Gluton);
    Take(*s, SkillId::Damage);
    int gluton = 0, others = 0;
    // Connected after the skills are taken, so only events from the reset are counted.
    // SetCurrentHealth raises its event on every call, yet the reset sets health silently.
    engine::Connection a = s->OnGlutonSkillChanged.Connect([&] { ++gluton; });
    engine::Connection b = s->OnCollectRadiusLevelChanged.Connect([&](int) { ++others; });
    engine::Connection c = s->OnHealthChanged.Connect([&] { ++others; });
    s->ResetStats();
    EXPECT_EQ(gluton, 1);
    EXPECT_EQ(others, 0);
    EXPECT_EQ(s->damageMultiplier, 1);
}

TEST_F(PlayerStats, RunResetAfterAMaxHealthSkillKeepsTheRaisedMaximum) {
    PlayerStatsSingleton* s = MakeStore();
    Take(*s, SkillId::MaxHealth);
    ASSERT_EQ(s->maxHealth, 120);
    s->ResetStats();
    // Rebuilds the registry with a skill that is not upgraded, while the 20 extra health it once
    // gave remain in maxHealth.
    s->InitializeSkills();
    s->SetCurrentHealth(s->maxHealth);
    EXPECT_EQ(s->maxHealth, 120);
    EXPECT_EQ(s->CurrentHealth(), 120);
    EXPECT_FALSE(s->maxHealthSkill()->IsUpgraded());
}

TEST_F(PlayerStats, RegistryHoldsEveryClassInCatalogueOrderAndGetSkillFindsThem) {
    PlayerStatsSingleton* s = MakeStore();
    const auto& skills = s->GetAllSkills();
    ASSERT_EQ(skills.size(), game::kSkillCount);
    for (size_t i = 0; i < skills.size(); ++i) {
        EXPECT_EQ(skills[i]->ClassName(), game::kSkillClassNames[i]);
        // A skill's id is also its index in the registry, so the catalogue order, the class names
        // and the ids have to change together.
        EXPECT_EQ(static_cast<size_t>(skills[i]->Id()), i);
    }
    EXPECT_EQ(s->GetSkill<game::MaxHealthSkill>(), s->maxHealthSkill());
    EXPECT_EQ(s->GetSkill<game::BirdCoupleSkill>(), s->birdCoupleSkill());
    EXPECT_EQ(s->GetSkill<game::HyperDashSkill>(), skills[9].get());
    // A lookup by base class returns the first match in registry order, so reordering the skills
    // could change this result.
    EXPECT_EQ(s->GetSkill<game::EventSkill>(), s->hyperDashSkill());  // the first of a base class
    s->ResetStats();
    EXPECT_EQ(s->GetSkill<game::MaxHealthSkill>(), nullptr);
}

TEST_F(PlayerStats, SkillQueriesTreatAMissingSkillAsInactive) {
    PlayerStatsSingleton* s = MakeStore();
    s->ResetStats();
    EXPECT_FALSE(s->IsDoubleShotSkillActive());
    EXPECT_FALSE(s->IsHoneyShotSkillActive());
    // With the registry empty, the removals must do nothing rather than reach for a missing skill.
    s->RemoveHoneyShotSkill();
    s->RemoveHoneyTurretSkill();
    s->InitializeSkills();
    Take(*s, SkillId::HoneyShot);
    EXPECT_TRUE(s->IsHoneyShotSkillActive());
}

TEST_F(PlayerStats, LevelRestoreSetsTheCrystalManagersThresholdToThreeTimesTheLevel) {
    PlayerStatsSingleton* s = MakeStore();
    game::GameManager* m = MakeManager();
    struct Case {
        int requested, level, threshold;
    };
    for (Case c : {Case{0, 1, 3}, Case{1, 1, 3}, Case{-4, 1, 3}, Case{2, 2, 6}, Case{7, 7, 21}}) {
        // Leaves a crystal in the counter, so the zero expected below proves that the restore
        // clears it. Requests under 1 are raised to level 1, hence a threshold of 3 for both 0 and
        // -4.
        m->CollectCrystal(1);
        s->RestoreCharacterLevel(c.requested);
        EXPECT_EQ(s->characterLevel, c.level) << c.requested;
        EXPECT_EQ(m->GetCurrentLevel(), c.level) << c.requested;
        EXPECT_EQ(m->GetMaxCrystalCount(), c.threshold) << c.requested;
        EXPECT_EQ(m->GetCrystalCount(), 0) << c.requested;
        EXPECT_TRUE(log().Contains("[RESTORE LEVEL] Character level restored to " + std::to_string(c.level)));
    }
    // The first level-up afterwards brings the 4 x level curve back.
    m->CollectCrystal(21);
    // The loop ends at level 7 with 0 of 21 crystals, so 21 pay for exactly one level, and the new
    // threshold is 4 x 8 = 32.
    EXPECT_EQ(m->GetCurrentLevel(), 8);
    EXPECT_EQ(m->GetMaxCrystalCount(), 32);
}

}  // namespace
