/*
 * Checks that a temporary quick session can be played on top of a story run without leaving a
 * trace in it. Each test builds the same story run, takes a fingerprint of the store, moves
 * through start, restart, end or quit, and compares the fingerprint afterwards. The stats store
 * and the crystal manager are changed together, so a session has to reset and give back both. The
 * story run must be built first, since that step also creates the manager the later steps use.
 */
#include <gtest/gtest.h>

#include "game/levels/SaveSystem.h"
#include "tests/game/core/RunCoreTestSupport.h"

namespace {

using game::PlayerStatsSingleton;
using game::SkillId;
using runcore_test::Fingerprint;
using runcore_test::RunCoreWorld;

class QuickSession : public RunCoreWorld {
protected:
    // A story run at level 6 with five skills, maximum health and dodge among them, and a
    // few values no skill explains (kills, a wave, progress toward the next level).
    PlayerStatsSingleton* StoryRunAtLevelSix() {
        PlayerStatsSingleton* s = MakeStore();
        manager = MakeManager();
        StepFrames(2);
        // The first five terms pay for the five steps from level 1 to 6, 60 crystals in all; the
        // last 3 stay in the counter, so a restore that brought back only the level would show.
        manager->CollectCrystal(4 + 8 + 12 + 16 + 20 + 3);  // level 6, 3 crystals toward 7
        EXPECT_EQ(s->characterLevel, 6);
        // Set before any skill is taken, because Dash below spends one of these points.
        s->skillPoints = 3;
        Take(*s, SkillId::MaxHealth);
        Take(*s, SkillId::HPBoost);
        Take(*s, SkillId::Dodge);
        Take(*s, SkillId::DoubleShot);  // before Damage: the multiplier depends on the order
        Take(*s, SkillId::Damage);
        Take(*s, SkillId::Dash);        // spends a point
        // Set after the health skills and different from the 100 a session starts with, so neither
        // a refill nor a leftover session value can pass for the restored health.
        s->SetCurrentHealth(97);
        s->enemiesDestroyed = 41;
        s->SetCurrentWave(9);
        return s;
    }

    // Needs the manager from StoryRunAtLevelSix. It plays one whole session, from the clean start
    // through changes to health, skills, kills and level, and ends it, so the caller has only the
    // story values left to compare.
    void PlayASession(PlayerStatsSingleton& s) {
        s.StartQuickSession();
        EXPECT_TRUE(s.isInTemporarySession);
        EXPECT_EQ(s.characterLevel, 1);
        EXPECT_EQ(s.maxHealth, 100);
        EXPECT_EQ(s.CurrentHealth(), 100);
        EXPECT_EQ(s.dodge, 0);
        EXPECT_EQ(s.damageMultiplier, 1);
        EXPECT_EQ(s.dashLevel, 0);
        EXPECT_EQ(s.skillPoints, 0);
        for (const auto& skill : s.GetAllSkills()) EXPECT_FALSE(skill->IsUpgraded()) << skill->ClassName();
        EXPECT_EQ(manager->GetCurrentLevel(), 1);

        manager->CollectCrystal(4 + 8);  // two levels in the session
        Take(s, SkillId::MaxHealth);
        Take(s, SkillId::HPBoost);
        Take(s, SkillId::Dodge);
        Take(s, SkillId::Shield);
        s.IncreaseEnemyCount();
        s.SetCurrentHealth(40);
        s.EndQuickSessionAndRestoreStory();
        EXPECT_FALSE(s.isInTemporarySession);
        // An emptied backup lets the next start store the story run anew.
        EXPECT_FALSE(s.storyStateBackup.has_value());
    }

    // Null until StoryRunAtLevelSix runs; it is used without a check.
    game::GameManager* manager = nullptr;
};

TEST_F(QuickSession, StartsFromTheBaseCharacterAndGivesTheStoryRunBackExactlyEveryTime) {
    PlayerStatsSingleton* s = StoryRunAtLevelSix();
    const std::string before = Fingerprint(*s);
    // The fingerprint covers the store alone, so the manager's own counters are kept and compared
    // separately.
    const int crystals = manager->GetCrystalCount(), threshold = manager->GetMaxCrystalCount();

    // The second round starts from what the first one restored and would reveal anything it left
    // behind.
    for (int round = 0; round < 2; ++round) {
        PlayASession(*s);
        EXPECT_EQ(Fingerprint(*s), before) << "after session " << round + 1;
        EXPECT_EQ(manager->GetCurrentLevel(), 6);
        EXPECT_EQ(manager->GetCrystalCount(), crystals);
        EXPECT_EQ(manager->GetMaxCrystalCount(), threshold);
    }
    EXPECT_TRUE(log().Contains("[QUICK] Temporary session started (clean build)."));
    EXPECT_TRUE(log().Contains("[QUICK] Temporary session ended. Story state restored (full)."));
}

TEST_F(QuickSession, RestartGivesAFreshCharacterAndKeepsTheStoryBackup) {
    PlayerStatsSingleton* s = StoryRunAtLevelSix();
    const std::string before = Fingerprint(*s);
    s->StartQuickSession();
    Take(*s, SkillId::MaxHealth);
    Take(*s, SkillId::AttackSpeed);
    // Four crystals lift the session to level 2, so the restart has a level to take back.
    manager->CollectCrystal(4);
    s->RestartQuickSession();
    EXPECT_EQ(s->maxHealth, 100);
    EXPECT_EQ(s->characterLevel, 1);
    EXPECT_EQ(s->attackSpeedMultiplier, 1);
    EXPECT_FALSE(s->maxHealthSkill()->IsUpgraded());
    EXPECT_EQ(manager->GetCurrentLevel(), 1);
    s->EndQuickSessionAndRestoreStory();
    EXPECT_EQ(Fingerprint(*s), before);
}

TEST_F(QuickSession, StartAndEndAreHarmlessWhenRepeated) {
    PlayerStatsSingleton* s = StoryRunAtLevelSix();
    const std::string before = Fingerprint(*s);
    s->EndQuickSessionAndRestoreStory();  // no session: nothing
    EXPECT_EQ(Fingerprint(*s), before);
    s->StartQuickSession();
    Take(*s, SkillId::Shield);
    const std::string session = Fingerprint(*s);
    s->StartQuickSession();  // already running: the backup is not replaced by the session
    EXPECT_EQ(Fingerprint(*s), session);
    s->EndQuickSessionAndRestoreStory();
    s->EndQuickSessionAndRestoreStory();
    EXPECT_EQ(Fingerprint(*s), before);
    // Of the three calls that end a session, one finds a session running, so the message appears
    // once.
    EXPECT_EQ(log().Count("[QUICK] Temporary session ended. Story state restored (full)."), 1);
}

TEST_F(QuickSession, QuittingDuringASessionGivesTheStoryRunBackWithoutWriting) {
    PlayerStatsSingleton* s = StoryRunAtLevelSix();
    const std::string before = Fingerprint(*s);
    s->StartQuickSession();
    Take(*s, SkillId::MaxHealth);
    s->OnApplicationQuit();
    EXPECT_FALSE(s->isInTemporarySession);
    EXPECT_FALSE(s->storyStateBackup.has_value());
    EXPECT_EQ(Fingerprint(*s), before);
    EXPECT_FALSE(game::SaveSystem::HasSave());
}

TEST_F(QuickSession, SessionKillsAndLevelPayTheRewardButStayOutOfTheStoryRun) {
    PlayerStatsSingleton* s = StoryRunAtLevelSix();
    s->StartQuickSession();
    EXPECT_EQ(s->enemiesDestroyed, 0);
    // Twelve crystals make level 3, so with the 50 kills below the reward is 50 + 10 x 3 + 100 =
    // 180.
    manager->CollectCrystal(4 + 8);
    for (int i = 0; i < 50; ++i) s->IncreaseEnemyCount();
    // What the quick game's finish pays: kills + 10 x level + 100.
    EXPECT_EQ(s->enemiesDestroyed + 10 * s->characterLevel + 100, 180);
    s->EndQuickSessionAndRestoreStory();
    EXPECT_EQ(s->enemiesDestroyed, 41);
    EXPECT_EQ(s->characterLevel, 6);
}

}  // namespace
