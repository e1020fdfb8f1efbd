// Death, revive, retry and pause in the shipped first level.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UI.h"
#include "game/core/Core.h"
#include "game/levels/DeathScreenFreeze.h"
#include "game/levels/DeathScreenManager.h"
#include "game/levels/LevelHint.h"
#include "game/levels/LevelManager.h"
#include "game/levels/PauseMenu.h"
#include "game/meta/AdsManager.h"
#include "game/meta/AdsSetup.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerMovement.h"
#include "game/skills/LevelUpMenuActivator.h"
#include "tests/game/core/RunCoreTestSupport.h"

namespace {

using engine::Time;
using game::SkillId;

// Runs the real first level in a stepped world. The three pointers are null until StartLevel1
// fills them, so each test calls it first. The death screen and the pause menu belong to the
// loaded scene, so a test that loads a level again has to look them up anew; the store is used
// across loads.
class DeathAndPauseTest : public runcore_test::RunCoreWorld {
protected:
    // Level1 running, its hint closed.
    void StartLevel1() {
        InstallGame();
        // An ASSERT returns from the function it stands in, which therefore has to return void;
        // that is why these helpers hand their results over through the fields.
        ASSERT_TRUE(engine().Scenes().LoadSceneImmediately("Level1"));
        StepFrames(2);
        auto* hint = engine::FindObjectOfType<game::LevelHint>();
        ASSERT_NE(hint, nullptr);
        // An open hint holds the time scale at 0. Left open, it would keep the level timer still,
        // and the checks for a running clock would fail.
        hint->CloseHint();
        StepFrames(1);
        store = game::PlayerStatsSingleton::Instance();
        death = engine::FindObjectOfType<game::DeathScreenManager>();
        pause = engine::FindObjectOfType<game::PauseMenu>();
        ASSERT_TRUE(store && death && pause);
    }
    // Kills through the ordinary damage path, with a hit far above the health these tests give the
    // hero, then steps a frame for the death screen. It needs a hero who can be hurt: within the 3
    // s after a revive TakeDamage returns false, and the check for the screen would fail.
    void KillHero() {
        ASSERT_NE(game::PlayerHealth::Instance(), nullptr);
        game::PlayerHealth::Instance()->TakeDamage(100000);
        StepFrames(1);
        ASSERT_TRUE(death->deathScreen->ActiveSelf()) << "the death screen shows";
    }
    // Press and release each get a frame of their own, so the game sees both edges and a second
    // tap counts as a new press. It works on a frozen level too, because it steps frames and not
    // game time.
    void TapEscape() {
        auto* input = engine::input::InputSystem::Current();
        input->InjectKey("escape", true);
        StepFrames(1);
        input->InjectKey("escape", false);
        StepFrames(1);
    }

    game::PlayerStatsSingleton* store = nullptr;
    game::DeathScreenManager* death = nullptr;
    game::PauseMenu* pause = nullptr;
};

TEST_F(DeathAndPauseTest, AFreeReviveGetsTheHeroUpWithThreeSecondsOfInvulnerability) {
    StartLevel1();
    KillHero();
    auto* hero = game::PlayerHealth::Instance();
    auto* movement = hero->GetComponent<game::PlayerMovement>();
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(game::DeathScreenFreeze::AnyApplied());
    EXPECT_FALSE(movement->Enabled());
    // The level timer counts down, so a smaller value at the end of the test proves that it ran on
    // after the revive.
    const float timerAtDeath = engine::FindObjectOfType<game::LevelManager>()->timer;

    // No ads are installed in this test, so the button takes the free path; the two log lines tell
    // that path from a revive paid by a video.
    death->OnContinueButton();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "AdsManager not found -> revive for free."));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "Player revived (rewarded or free fallback)."));
    EXPECT_FALSE(death->deathScreen->ActiveSelf());
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(movement->Enabled()) << "the hero can move at once";
    EXPECT_EQ(store->CurrentHealth(), store->maxHealth);
    EXPECT_EQ(engine::RunStatus::Result(), "running");

    // The two steps bracket the 3 s window: 2.8 s is still inside it, 2.8 + 0.4 = 3.2 s is past
    // it.
    StepSeconds(2.8f);
    // TakeDamage returns whether the hit counted, so the refused hit returns false and also leaves
    // the health full.
    EXPECT_FALSE(hero->TakeDamage(10)) << "inside the 3 s window";
    EXPECT_EQ(store->CurrentHealth(), store->maxHealth);
    StepSeconds(0.4f);
    EXPECT_TRUE(hero->TakeDamage(10));
    EXPECT_LT(store->CurrentHealth(), store->maxHealth);
    EXPECT_LT(engine::FindObjectOfType<game::LevelManager>()->timer, timerAtDeath) << "the level goes on";
}

TEST_F(DeathAndPauseTest, WithTheAdsManagerTheReviveWaitsForTheRewardedVideo) {
    // Installed before the level starts, so that the manager is there when the death screen asks
    // for a video. Without it the continue button would revive at once, as in the test above.
    game::InstallAds(engine(), "ready");
    StartLevel1();
    ASSERT_NE(game::AdsManager::Instance(), nullptr);
    StepFrames(120);  // the simulated network loads a video
    KillHero();
    death->OnContinueButton();
    // Half a second at 60 frames a second: long enough to show that the button alone does not
    // revive, while the video is still playing.
    StepFrames(30);
    EXPECT_FALSE(log().Contains(engine::LogLevel::Warning, "AdsManager not found -> revive for free."));
    EXPECT_TRUE(death->deathScreen->ActiveSelf()) << "the video plays over the frozen level";
    EXPECT_EQ(Time::timeScale(), 0);
    // Waits for the outcome, not for a fixed length of video. The 60 * 10 = 600 steps are only the
    // limit after which the test gives up.
    ASSERT_TRUE(StepUntil([&] { return !death->deathScreen->ActiveSelf(); }, 60 * 10)) << "revived once the video paid";
    EXPECT_EQ(store->CurrentHealth(), store->maxHealth);
    EXPECT_EQ(Time::timeScale(), 1);
}

// A level-up and the fatal hit in the same moment: the skill menu and the death screen are
// both up, and neither may start the clock while the other still holds it.
TEST_F(DeathAndPauseTest, ALevelUpInTheMomentOfTheFallKeepsTheLevelHeldUntilBothAreAnswered) {
    StartLevel1();
    auto* levelUp = engine::FindObjectOfType<game::LevelUpMenuActivator>();
    ASSERT_NE(levelUp, nullptr);
    // Collects exactly the crystals still missing, so one call fills the bar whatever it held:
    // with 3 of 10 collected it would add 7. The menu has to be up before the fatal hit, and the
    // counts are read afresh on each use because the lambda runs three times.
    auto levelUpAndFall = [&] {
        game::GameManager* crystals = game::GameManager::Instance();
        crystals->CollectCrystal(crystals->GetMaxCrystalCount() - crystals->GetCrystalCount());
        ASSERT_TRUE(levelUp->IsShowing());
        KillHero();
    };

    // Revived first: the menu still waits for its skill, and the level with it.
    levelUpAndFall();
    // Called directly and not through the continue button, so the order of the two answers is
    // tested without the ads path.
    death->RevivePlayer();
    EXPECT_FALSE(death->deathScreen->ActiveSelf());
    EXPECT_EQ(Time::timeScale(), 0) << "the skill menu is still open";
    levelUp->HideLevelUpMenu();
    EXPECT_EQ(Time::timeScale(), 1);
    // The next KillHero needs a hero who can be hurt, and 4 s clears the 3 s window with a second
    // to spare.
    StepSeconds(4);  // past the revive's invulnerability

    // The skill taken first, under the death screen: the level stays frozen until the revive.
    levelUpAndFall();
    levelUp->HideLevelUpMenu();
    EXPECT_EQ(Time::timeScale(), 0) << "the death screen still holds the level";
    death->RevivePlayer();
    EXPECT_EQ(Time::timeScale(), 1);

    // Played again from under both: the level loaded again runs at once.
    StepSeconds(4);
    levelUpAndFall();
    death->OnPlayAgainButton();
    // StartLevel1 accounts for the first load, so a count of two means that the level has been
    // loaded again.
    ASSERT_TRUE(StepUntil([&] { return engine().Scenes().ScenesLoaded() >= 2; }, 5));
    EXPECT_EQ(Time::timeScale(), 1) << "the scene torn down does not put its freeze on the next";
}

TEST_F(DeathAndPauseTest, PlayAgainPutsBackTheRunTheLevelWasEnteredWith) {
    StartLevel1();
    // The fingerprint stands for the run as a whole, so one string comparison at the end shows
    // whether anything it covers was left changed. It has to be taken before the edits below.
    const std::string atStart = runcore_test::Fingerprint(*store);
    // In the level: two levels, skill points spent, wounds.
    store->SetCharacterLevel(store->characterLevel + 2);
    // Two points are added and two skills taken, so the points are spent again and the difference
    // lies in the skills and the level.
    store->skillPoints += 2;
    Take(*store, SkillId::MaxHealth);
    Take(*store, SkillId::RunSpeed);
    store->SetCurrentHealth(40);
    KillHero();

    death->OnPlayAgainButton();
    // The clock is released by the button itself, before the new scene is awaited.
    EXPECT_EQ(Time::timeScale(), 1);
    ASSERT_TRUE(StepUntil([&] { return engine().Scenes().ScenesLoaded() >= 2; }, 5));
    StepFrames(2);
    EXPECT_EQ(engine().Scenes().ActiveSceneName(), "Level1");
    EXPECT_EQ(runcore_test::Fingerprint(*store), atStart);
    // Looked up again because the manager held in the fixture went with the scene that was torn
    // down.
    EXPECT_FALSE(engine::FindObjectOfType<game::DeathScreenManager>()->deathScreen->ActiveSelf());
}

TEST_F(DeathAndPauseTest, EscapeResumesAnOpenPauseOpensOneOtherwiseAndNeverOverTheDeathScreen) {
    StartLevel1();
    // Running: the key pauses; again: it resumes.
    TapEscape();
    EXPECT_TRUE(pause->PanelShown());
    EXPECT_EQ(Time::timeScale(), 0);
    TapEscape();
    EXPECT_FALSE(pause->PanelShown());
    EXPECT_EQ(Time::timeScale(), 1);

    // Over a window that paused the game (the level-up menu): the pause opens, and resuming
    // goes back to that window, still paused.
    Time::SetTimeScale(0);
    TapEscape();
    EXPECT_TRUE(pause->PanelShown());
    TapEscape();
    EXPECT_FALSE(pause->PanelShown());
    EXPECT_EQ(Time::timeScale(), 0);
    Time::SetTimeScale(1);

    // Over the confirmation the key goes back to the panel.
    pause->Pause();
    // Menu only opens the confirmation, ConfirmYes would leave the level. Escape closes one layer
    // at a time, so the panel is still there afterwards and Resume is needed to start the clock.
    pause->Menu();
    EXPECT_TRUE(pause->DialogShown());
    TapEscape();
    EXPECT_FALSE(pause->DialogShown());
    EXPECT_TRUE(pause->PanelShown());
    pause->Resume();
    EXPECT_EQ(Time::timeScale(), 1);

    // A dead hero is not paused, and so never resumed into a running level.
    KillHero();
    TapEscape();
    EXPECT_FALSE(pause->PanelShown());
    // Calling Resume directly checks the second way in: even without an open panel it must not
    // lift the freeze that the death screen holds.
    pause->Resume();
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(death->deathScreen->ActiveSelf());
}

TEST_F(DeathAndPauseTest, LosingTheWindowOrTheGamepadPausesARunningLevel) {
    StartLevel1();
    auto* input = engine::input::InputSystem::Current();
    input->InjectFocus(false);
    StepFrames(1);
    EXPECT_TRUE(pause->PanelShown());
    input->InjectFocus(true);
    StepFrames(1);
    EXPECT_TRUE(pause->PanelShown()) << "coming back does not resume by itself";
    // The gamepad half has to begin with a running level and a closed panel, or its first check
    // would see the pause left by the lost focus.
    pause->Resume();

    // Connecting is no reason to pause; only the loss of a connected gamepad is. Slot 0 is
    // therefore connected first, and the panel checked, before it is taken away.
    input->InjectGamepadConnected(0, true);
    StepFrames(1);
    EXPECT_FALSE(pause->PanelShown());
    input->InjectGamepadConnected(0, false);
    StepFrames(1);
    EXPECT_TRUE(pause->PanelShown());
}

TEST_F(DeathAndPauseTest, LeavingFromThePauseMenuPutsTheRunBackAndTheDeathScreensLeaveKeepsIt) {
    StartLevel1();
    const int levelAtStart = store->characterLevel;
    store->SetCharacterLevel(levelAtStart + 1);
    pause->Pause();
    pause->Menu();
    pause->ConfirmYes();
    StepFrames(1);
    EXPECT_EQ(engine().Scenes().ActiveSceneName(), "MainMenu");
    // The level gained in the run is dropped: with a start level of 1 the store goes to 2 and
    // comes back to 1.
    EXPECT_EQ(store->characterLevel, levelAtStart);
    EXPECT_EQ(Time::timeScale(), 1);

    ASSERT_TRUE(engine().Scenes().LoadSceneImmediately("Level1"));
    StepFrames(2);
    engine::FindObjectOfType<game::LevelHint>()->CloseHint();
    // The second load made a new death screen, and KillHero reads this field, so it is set again
    // before the kill.
    death = engine::FindObjectOfType<game::DeathScreenManager>();
    // Three above the start level, which the first half has restored, so a kept run and one put
    // back cannot be confused.
    store->SetCharacterLevel(levelAtStart + 3);
    KillHero();
    death->OnLeaveButton();
    StepFrames(1);
    EXPECT_EQ(engine().Scenes().ActiveSceneName(), "StoryMap");
    EXPECT_EQ(store->characterLevel, levelAtStart + 3);
    EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
