/*
 * Runs the quick game scene on top of a prepared story run and checks that the temporary session
 * leaves that run as it was, while its coin reward is kept. The fixture builds the story store and
 * records it as a fingerprint and a snapshot copy; the tests that leave the scene compare the
 * store with that recording. Story and session use the same store, so the recording has to be made
 * before Enter() is called. The timer's label is also tested on its own, without a scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameModeContext.h"
#include "game/levels/DeathScreenManager.h"
#include "game/levels/PauseMenu.h"
#include "game/levels/PrefsKeys.h"
#include "game/levels/QuickGameManager.h"
#include "game/meta/ChestPrizeUI.h"
#include "tests/game/core/RunCoreTestSupport.h"

namespace {

using game::PlayerStatsSingleton;
using game::QuickGameManager;
using game::SkillId;
using runcore_test::Fingerprint;

// Counted in the log rather than just looked for, so a route that ends the session twice fails as
// surely as one that never ends it.
constexpr const char* kEnded = "[QUICK] Temporary session ended. Story state restored (full).";

// The real "QuickGame" scene, entered from a story run at level 5 with skills and a level-start
// snapshot held (as a story level leaves them).
class QuickGameScene : public runcore_test::RunCoreWorld {
protected:
    void SetUp() override {
        RunCoreWorld::SetUp();
        InstallGame();
        engine().Scenes().LoadSceneImmediately("MainMenu");
        store = MakeStore();
        // Both objects must outlive scene changes, because the tests go on using these pointers
        // after the quick game and the main menu have been loaded.
        engine().DontDestroyOnLoad(&store->Object());
        crystals = MakeManager();
        engine().DontDestroyOnLoad(&crystals->Object());
        StepFrames(2);
        crystals->CollectCrystal(4 + 8 + 12 + 16 + 2);  // level 5, 2 crystals toward 6
        store->skillPoints = 2;
        Take(*store, SkillId::MaxHealth);
        Take(*store, SkillId::Damage);
        store->enemiesDestroyed = 33;
        store->SetCurrentWave(7);
        store->SaveSnapshotBeforeLevel();
        // Recorded last, once the skills, kills, wave and level-start snapshot are set; a later
        // change to the story run would make the comparisons fail.
        story = Fingerprint(*store);
        snapshot = store->levelStartSnapshot;
    }

    QuickGameManager* Enter() {
        engine().Scenes().LoadSceneImmediately("QuickGame");
        StepFrames(2);
        return engine().FindObjectOfType<QuickGameManager>();
    }
    // The limit of 2000 keeps a route that never reaches the menu from hanging the test. A failed
    // ASSERT leaves only this helper, not the test that called it.
    void StepUntilMainMenu() {
        ASSERT_TRUE(StepUntil([&] { return engine().Scenes().ActiveSceneName() == "MainMenu"; }, 2000));
        StepFrames(2);
    }

    PlayerStatsSingleton* store = nullptr;
    game::GameManager* crystals = nullptr;
    std::string story;
    std::optional<game::RunState> snapshot;
};

TEST_F(QuickGameScene, EveryRouteOutEndsTheSessionOnceAndGivesTheStoryRunAndSnapshotBack) {
    struct Route {
        const char* name;
        std::function<void(QuickGameManager&)> leave;
    };
    const Route routes[] = {
        {"finish", [](QuickGameManager& m) { m.FinishQuickGame(); }},
        {"pause exit",
         [this](QuickGameManager&) {
             auto* pause = engine().FindObjectOfType<game::PauseMenu>(true);
             ASSERT_TRUE(pause);
             pause->Menu();
             pause->ConfirmYes();
         }},
        {"death screen leave",
         [this](QuickGameManager& m) {
             m.PlayerDeath();
             auto* death = engine().FindObjectOfType<game::DeathScreenManager>(true);
             ASSERT_TRUE(death);
             death->OnLeaveButton();
         }},
        {"scene load", [this](QuickGameManager&) { engine().Scenes().LoadScene("MainMenu"); }},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        for (int round = 0; round < 2; ++round) {  // twice in a row: nothing accumulates
            // Cleared in each round so that the count of one below covers this round's session
            // alone.
            log().Clear();
            QuickGameManager* quick = Enter();
            ASSERT_TRUE(quick);
            EXPECT_TRUE(store->isInTemporarySession);
            EXPECT_EQ(store->characterLevel, 1);
            // The story run took MaxHealth, so 100 shows that the session began without that
            // skill's bonus.
            EXPECT_EQ(store->maxHealth, 100);
            // The session's ground effects follow its own scene, not the last story level.
            EXPECT_EQ(store->currentWave, engine().Scenes().IndexOf("QuickGame"));
            store->enemiesDestroyed += 5;
            route.leave(*quick);
            StepUntilMainMenu();
            EXPECT_FALSE(store->isInTemporarySession);
            EXPECT_EQ(log().Count(kEnded), 1);
            EXPECT_EQ(Fingerprint(*store), story);
            ASSERT_TRUE(store->levelStartSnapshot.has_value());
            EXPECT_TRUE(*store->levelStartSnapshot == *snapshot);
        }
    }
}

TEST_F(QuickGameScene, ARevivedHeroFindsTheTimerRunningAgain) {
    QuickGameManager* quick = Enter();
    ASSERT_TRUE(quick);
    quick->PlayerDeath();
    const float stopped = quick->timer;
    StepFrames(60);  // the death screen holds the clock: frames, not game seconds
    EXPECT_EQ(quick->timer, stopped);
    auto* death = engine().FindObjectOfType<game::DeathScreenManager>(true);
    ASSERT_TRUE(death);
    death->RevivePlayer();
    StepSeconds(2);
    // Two seconds should take about 2 off the timer; asking for more than 1.5 leaves half a second
    // of slack.
    EXPECT_LT(quick->timer, stopped - 1.5f);
    EXPECT_FALSE(quick->levelFailed);
}

TEST_F(QuickGameScene, ThePrizeWindowsOkEndsTheSessionThroughItsManager) {
    QuickGameManager* quick = Enter();
    ASSERT_TRUE(quick);
    auto* prize = engine().FindObjectOfType<game::ChestPrizeUI>(true);
    ASSERT_TRUE(prize);
    // Starting from zero means that the coins found at the end were earned in this session.
    engine::Prefs::SetInt(game::keys::Coins, 0);
    prize->OnOkButtonPressed();
    StepUntilMainMenu();
    EXPECT_EQ(Fingerprint(*store), story);
    EXPECT_GE(engine::Prefs::GetInt(game::keys::Coins), 100);  // the session's reward stays
}

TEST(QuickGameTimer, LabelReadsMinutesAndSecondsAndTurnsRedAtTen) {
    struct Case {
        float left;
        const char* text;
    };
    // Fractions are dropped, not rounded: 75.4 reads as one minute and 15 seconds, and 9.5 as
    // 00:09. A time below zero reads as zero.
    for (const Case c : {Case{1200, "20:00"}, Case{75.4f, "01:15"}, Case{9.5f, "00:09"}, Case{-3, "00:00"}})
        EXPECT_EQ(QuickGameManager::TimerLabel(c.left), c.text) << c.left;
}

TEST_F(QuickGameScene, TheLabelTurnsRedAtTenSecondsAndTheRewardPaysKillsLevelAndAHundred) {
    QuickGameManager* quick = Enter();
    ASSERT_TRUE(quick);
    engine::ui::Text* label = quick->timerText.Get();
    ASSERT_TRUE(label);
    // Starting just above ten lets the 30 frames carry the timer across the threshold; 00:09 means
    // that between nine and ten seconds remain.
    quick->timer = 10.4f;
    StepFrames(30);
    EXPECT_EQ(label->GetText(), "00:09");
    EXPECT_EQ(label->color, QuickGameManager::kWarningColor);

    store->enemiesDestroyed = 50;
    store->characterLevel = 3;
    // Fifty kills and level 3 add 80 to the fixed hundred.
    EXPECT_EQ(quick->CalculateRewardCoins(), 180);
}

}  // namespace
