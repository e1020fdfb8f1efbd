/*
 * Checks that restoring a level-start snapshot puts a player's run back as it was when the
 * snapshot was saved. Each test changes the player store s, mostly by saving, playing on and then
 * restoring, and compares health, points, skills and log lines. Saving keeps a snapshot that is
 * already held, so a test that wants its own level start clears first and then saves. The crystal
 * manager m takes part because a restore also resets its level and its crystal threshold.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/game/core/RunCoreTestSupport.h"

namespace {

using game::PlayerStatsSingleton;
using game::SkillId;
using runcore_test::RunCoreWorld;

class LevelStartSnapshot : public RunCoreWorld {
protected:
    void SetUp() override {
        RunCoreWorld::SetUp();
        s = MakeStore();
        m = MakeManager();
        StepFrames(2);
    }
    PlayerStatsSingleton* s = nullptr;
    game::GameManager* m = nullptr;
};

TEST_F(LevelStartSnapshot, RetryPutsTheLevelStartBackAndTakesBackSkillsGainedInTheLevel) {
    m->CollectCrystal(4 + 8);  // level 3
    Take(*s, SkillId::Shield);
    s->SetCurrentHealth(90);
    // The store already holds a snapshot from its creation at level 1; without this clear the save
    // would keep that one, and the level asserted below would be 1.
    s->ClearSnapshotBeforeLevel();
    s->SaveSnapshotBeforeLevel();  // the level starts here
    const int points = s->skillPoints;
    s->SaveSnapshotBeforeLevel();  // only one snapshot per level
    ASSERT_EQ(s->levelStartSnapshot->characterLevel, 3);

    // The threshold while playing is 4 x level: level 3 needs 12 and level 4 needs 16, so this
    // reaches level 5.
    m->CollectCrystal(12 + 16);  // two levels in the level
    Take(*s, SkillId::MaxHealth);
    s->SetCurrentHealth(31);
    log().Clear();
    s->RestoreSnapshotBeforeLevel();

    EXPECT_EQ(s->characterLevel, 3);
    EXPECT_EQ(s->skillPoints, points);
    EXPECT_EQ(s->experienceProgress, 0);
    EXPECT_EQ(s->CurrentHealth(), 90);
    EXPECT_EQ(s->maxHealth, 100);
    EXPECT_FALSE(s->maxHealthSkill()->IsUpgraded());
    EXPECT_TRUE(s->shieldSkill()->IsUpgraded());
    EXPECT_EQ(m->GetCurrentLevel(), 3);
    EXPECT_EQ(m->GetMaxCrystalCount(), 9);  // 3 x level after a restore
    EXPECT_TRUE(log().Contains("[SNAPSHOT RESTORE] DOWNGRADING Skill: MaxHealthSkill"));
    // This line is logged before the skills are undone, so it still shows the maximum of 120 that
    // MaxHealth gave; taking the skill back removes the 20 and leaves the 100 checked above.
    EXPECT_TRUE(log().Contains("[SNAPSHOT RESTORE] Restoring HP: 90/120, SP: " + std::to_string(points) + ", LVL: 3"));
}

// Die, retry, die, retry: each retry gives exactly the run the level started with, whatever
// the skills taken in the level did (a bonus their reset keeps, a factor taken back out of
// order, a honey branch that switched the pot off), and the level-up menu may offer the same.
TEST_F(LevelStartSnapshot, RetryGivesExactlyTheLevelStartRun) {
    struct Case {
        const char* name;
        std::vector<SkillId> inTheLevel;
    };
    const Case cases[] = {
        {"shots and speed",
         {SkillId::AttackSpeed, SkillId::DoubleShot, SkillId::QuadroShot, SkillId::Damage, SkillId::HoneyFlow}},
        {"damage before the shots", {SkillId::Damage, SkillId::DoubleShot, SkillId::HoneyTurret, SkillId::Gluton}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s->ResetToBaseCharacter();
        m->SetCounters(0, 4, 1);
        m->CollectCrystal(4 + 8);  // level 3
        Take(*s, SkillId::HoneyPot);
        Take(*s, SkillId::CollectRadius);
        s->SetCurrentHealth(88);
        s->ClearSnapshotBeforeLevel();
        s->SaveSnapshotBeforeLevel();  // the level starts here
        const game::RunState atStart = s->Run();
        std::vector<bool> offered;
        for (const auto& skill : s->GetAllSkills()) offered.push_back(game::CanOfferSkill(skill.get(), *s));

        int potEvents = 0;
        engine::Connection pot = s->OnHoneyPotSummonChanged.Connect([&] { ++potEvents; });
        // The second round shows that a restore neither uses up the snapshot nor leaves a
        // remainder that adds up over retries.
        for (int retry = 0; retry < 2; ++retry) {
            m->CollectCrystal(12 + 16);
            for (SkillId id : c.inTheLevel) Take(*s, id);
            s->SetCurrentHealth(12);
            // Makes sure the play really changed the run; otherwise the equality after the restore
            // would prove nothing.
            ASSERT_FALSE(s->Run() == atStart);
            // Taking skills can fire the event too, so the count starts again here and covers the
            // restore alone.
            potEvents = 0;
            s->RestoreSnapshotBeforeLevel();

            EXPECT_TRUE(s->Run() == atStart) << "retry " << retry << "\n" << runcore_test::Fingerprint(*s);
            EXPECT_TRUE(s->honeyPotSkill()->IsActive());
            EXPECT_GE(potEvents, 1) << "the honey pot hears it is back";
            std::vector<bool> offeredNow;
            for (const auto& skill : s->GetAllSkills()) offeredNow.push_back(game::CanOfferSkill(skill.get(), *s));
            EXPECT_EQ(offeredNow, offered);
        }
        // Fixed numbers back up the comparison with atStart, which could not notice a value that
        // was already wrong when the level began.
        EXPECT_FLOAT_EQ(s->GetAttackSpeed(), 1.0f);
        EXPECT_EQ(s->GetDamageValues(), std::make_pair(5, 7));
    }
}

TEST_F(LevelStartSnapshot, ASnapshotWithoutSkillsStillTakesBackEverySkillGained) {
    ASSERT_TRUE(s->snapshotTaken);  // taken at creation, with no skill
    EXPECT_TRUE(log().ContainsSubstring("[SNAPSHOT SAVE]"));
    Take(*s, SkillId::RunSpeed);
    Take(*s, SkillId::Dodge);
    Take(*s, SkillId::CollectRadius);
    s->RestoreSnapshotBeforeLevel();
    for (const auto& skill : s->GetAllSkills()) EXPECT_FALSE(skill->IsUpgraded()) << skill->ClassName();
    EXPECT_EQ(s->runSpeed, 5);
    EXPECT_EQ(s->maxHealth, 100);
    EXPECT_EQ(s->dodge, 0);
    EXPECT_EQ(s->collectRadiusLevel, 1);
    EXPECT_EQ(s->characterLevel, 1);
}

TEST_F(LevelStartSnapshot, SavedHealthAboveTheSavedMaximumIsCutWithAWarning) {
    Take(*s, SkillId::MaxHealth);
    s->ClearSnapshotBeforeLevel();
    s->SaveSnapshotBeforeLevel();           // 120 of 120
    s->levelStartSnapshot->maxHealth = 100;  // a snapshot that no longer agrees with itself
    s->RestoreSnapshotBeforeLevel();
    EXPECT_EQ(s->CurrentHealth(), 100);
    // The Russian text says that the saved health of 120 exceeded the current maximum of 100 and
    // was cut to 100.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                               "[SNAPSHOT] Saved HP (120) превышал текущий maxHealth (100) — обрезано до 100"));
}

TEST_F(LevelStartSnapshot, SkillsNamedInTheSnapshotComeBackWithoutSpendingPoints) {
    s->skillPoints = 1;
    Take(*s, SkillId::Dash);
    s->ClearSnapshotBeforeLevel();
    s->SaveSnapshotBeforeLevel();  // Dash taken, no points left
    // Dash is now off in the run but still listed in the snapshot, and the saved points are 0. A
    // restore that paid for the skill could not afford it, so it has to be switched on without a
    // charge.
    s->dashSkill()->Reset();
    s->RestoreSnapshotBeforeLevel();
    EXPECT_TRUE(s->dashSkill()->IsUpgraded());
    EXPECT_EQ(s->dashLevel, 1);
    EXPECT_EQ(s->skillPoints, 0);
    EXPECT_TRUE(log().Contains("[SNAPSHOT RESTORE] Upgrading Skill: DashSkill"));
}

TEST_F(LevelStartSnapshot, ClearDropsTheSnapshot) {
    s->ClearSnapshotBeforeLevel();
    EXPECT_FALSE(s->snapshotTaken);
    EXPECT_FALSE(s->levelStartSnapshot.has_value());
    s->characterLevel = 4;
    s->RestoreSnapshotBeforeLevel();  // nothing held: nothing changes
    EXPECT_EQ(s->characterLevel, 4);
}

}  // namespace
