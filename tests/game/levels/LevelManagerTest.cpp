/*
 * Checks how a level runs from its timer to the next scene: completion, reward, boss and chest,
 * death, progress keys and hint. LoadLevel builds a bare scene with a store, a crystal manager and
 * a LevelManager; the tests then set the manager's fields, step frames and read the store, the
 * prefs and the log. Small fakes take the place of the boss, the chest, the prize window and the
 * story map. Order matters: the level takes its starting values in the first stepped frame, so
 * kills set before that frame count as earlier ones. Delays are checked by stepping to just before
 * and just after them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/levels/LevelHint.h"
#include "game/levels/LevelManager.h"
#include "game/levels/PrefsKeys.h"
#include "game/levels/SaveSystem.h"
#include "tests/game/core/RunCoreTestSupport.h"

namespace {

using engine::Prefs;
using game::LevelManager;
namespace keys = game::keys;

// Both a component, so that it can sit on a scene object, and a boss, so that the level can ask
// it. The test flips the flag to decide when the boss falls.
class FakeBoss : public engine::Component, public LevelManager::Boss {
public:
    bool defeated = false;
    bool IsBossDefeated() const override { return defeated; }
};

// The level listens to this event on the chest it spawned; invoking it plays the part of the
// player opening the chest.
class FakeChest : public engine::Component, public LevelManager::Chest {
public:
    engine::Event<> opened;
    engine::Event<>& ChestOpenedEvent() override { return opened; }
};

class FakePrizeWindow : public engine::Component {
public:
    int shown = 0;
    void ShowPrizeWindow() { ++shown; }
    // The window shares no interface with the level, so it is reached by operation name. The
    // string has to stay "ShowPrizeWindow", or the call would no longer arrive here.
    bool Call(std::string_view op) override { return CallByName(this, op, {{"ShowPrizeWindow", &FakePrizeWindow::ShowPrizeWindow}}); }
};

class FakeStoryMap : public engine::Component, public LevelManager::StoryMapProgress {
public:
    // Keeps each reported number in order, so a test sees a wrong level as well as a second
    // report.
    std::vector<int> completed;
    void CompleteLevel(int n) override { completed.push_back(n); }
};

// The pointers are null until LoadLevel has run. What it returns has not been through a frame yet,
// which leaves the test time to set the boss, the chest or the label first.
class LevelWorld : public runcore_test::RunCoreWorld {
protected:
    // Loads an empty scene `name` at `buildIndex` (the scenes before it are fillers) and puts
    // the run's store, the crystal manager and a level controller of `duration` seconds in it.
    LevelManager* LoadLevel(const std::string& name = "Level3", int buildIndex = 8, float duration = 5) {
        // A scene's build index is its place in the order of registration. For index 8 the fillers
        // take 0 to 7 and the level comes next. Scenes are only added, so a world that already
        // holds more than that would give a higher index.
        auto& scenes = engine().Scenes();
        while (scenes.SceneCount() < buildIndex) scenes.Register("Filler" + std::to_string(scenes.SceneCount()), nullptr);
        scenes.Register(name, nullptr);
        // A finished level leaves for one of these two, so both must be known by name; they come
        // after the level so as not to shift its index.
        for (const char* next : {"StoryMap", "MainMenu"})
            if (scenes.IndexOf(next) < 0) scenes.Register(next, nullptr);
        scenes.LoadSceneImmediately(name);
        // A store that the test made earlier is kept together with its kills and level; the reward
        // test relies on that.
        store = game::PlayerStatsSingleton::Instance() ? game::PlayerStatsSingleton::Instance() : MakeStore();
        if (!game::GameManager::Instance()) MakeManager();
        level = Create("LevelManager")->AddComponent<LevelManager>();
        // Set before the first frame, so the countdown starts from this value.
        level->levelDuration = duration;
        return level;
    }
    void PlayPast(float seconds) { StepSeconds(seconds); }

    game::PlayerStatsSingleton* store = nullptr;
    LevelManager* level = nullptr;
};

TEST_F(LevelWorld, WithoutBossesOrChestCompletesOnceOneSecondAfterTheTimer) {
    LoadLevel("Level3", 8, 2);
    store->characterLevel = 4;
    Prefs::SetInt(keys::Coins, 50);
    game::RegisterEnemyTemplates();
    engine::Ref<engine::SceneObject> mite = engine::Instantiate(engine::ObjectTemplate::Find("Mite"), {4, 0, 0});
    engine::Ref<engine::SceneObject> wasp = engine::Instantiate(engine::ObjectTemplate::Find("Wasp"), {-4, 0, 0});
    ASSERT_TRUE(mite);
    ASSERT_TRUE(wasp);

    StepFrames(1);
    // Set after the first frame, so that all 37 count as kills of this level.
    store->enemiesDestroyed = 37;  // killed in this level
    EXPECT_EQ(store->currentWave, 8) << "the level's build index";
    EXPECT_TRUE(store->snapshotTaken);
    // The default of -1 tells a key that was written as 1 from one that is still missing.
    EXPECT_EQ(Prefs::GetInt(keys::MaxUnlockedLevel, -1), 1) << "written when missing";

    // Completion is due at 2 s of timer plus 1 s. With the frame above, this step ends at about
    // 2.92 s and the next one at about 3.12 s.
    PlayPast(2.9f);
    EXPECT_FALSE(level->levelCompleted);
    EXPECT_LE(level->GetRemainingTime(), 0);
    PlayPast(0.2f);
    ASSERT_TRUE(level->levelCompleted);
    // 50 coins held, 37 for the kills, 10 times character level 4, and 100 for the level: 227.
    EXPECT_EQ(Prefs::GetInt(keys::Coins), 50 + 37 + 40 + 100);
    EXPECT_EQ(engine::RunStatus::Result(), "completed");
    EXPECT_TRUE(engine::files::Exists(game::SaveSystem::SavePath()));
    EXPECT_FALSE(store->snapshotTaken);
    EXPECT_EQ(Prefs::GetInt(keys::LevelCompleted(3)), 1);

    // Begun again and called again: nothing is paid twice.
    level->LevelComplete();
    level->ForceLevelComplete();
    PlayPast(1);
    EXPECT_EQ(Prefs::GetInt(keys::Coins), 227);
    // The references turn false once their objects are destroyed, so they can be tested after the
    // enemies are gone.
    EXPECT_FALSE(mite) << "enemies die with the level";
    EXPECT_FALSE(wasp) << "flying ones too";

    ASSERT_TRUE(StepUntil([&] { return engine().Scenes().ActiveSceneName() == "StoryMap"; }, 400));
    EXPECT_EQ(Prefs::GetInt(keys::Coins), 227);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(LevelWorld, TheRewardPaysOnlyTheKillsMadeInThisLevel) {
    // 30 kills in earlier levels of this launch, 12 in this one, at character level 2.
    store = MakeStore();
    store->enemiesDestroyed = 30;
    store->characterLevel = 2;
    // Loaded after the 30 kills are in the store; the first frame then takes 30 as the count to
    // start from.
    LoadLevel("Level3", 8, 1);
    StepFrames(1);
    store->enemiesDestroyed += 12;
    // 12 kills, 10 times level 2 and 100 make 132. Counting all 42 kills would give 162.
    EXPECT_EQ(level->CalculateRewardCoins(), 12 + 20 + 100);
}

TEST_F(LevelWorld, NextSceneWaitsTwoRealSecondsEvenWhilePaused) {
    LoadLevel();
    StepFrames(1);
    level->LevelComplete();
    // At scale 0 a wait in game time would not end, so reaching the next scene proves that real
    // time is counted.
    engine::Time::SetTimeScale(0);
    StepSeconds(0);  // no game time passes while paused
    StepFrames(100);  // 1.67 real seconds
    EXPECT_EQ(engine().Scenes().ActiveSceneName(), "Level3");
    // 130 frames in all, about 2.17 real seconds at 60 a second, so the wait of two seconds is
    // over.
    StepFrames(30);
    EXPECT_EQ(engine().Scenes().ActiveSceneName(), "StoryMap");
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(LevelWorld, TimerLabelShowsWholeSecondsModuloSixtyAndWarnsFromSixSeconds) {
    struct Case {
        float secondsLeft;
        int shown;
    };
    // Fractions are cut off, then whole minutes dropped: 75.4 becomes 75 and shows 15, 60 shows 0,
    // 59.99 shows 59. Time below zero shows 0, not a negative number.
    for (Case c : {Case{75.4f, 15}, Case{60, 0}, Case{59.99f, 59}, Case{6.5f, 6}, Case{0.4f, 0}, Case{-2, 0}})
        EXPECT_EQ(LevelManager::TimerLabelSeconds(c.secondsLeft), c.shown) << c.secondsLeft;

    LoadLevel("Level3", 8, 7.5f);
    auto* label = Create("Timer")->AddComponent<engine::ui::Text>();
    const engine::Color normal{0.9f, 0.9f, 0.9f, 1};
    label->color = normal;
    level->timerText = label;
    StepFrames(1);
    EXPECT_EQ(label->GetText(), "7");
    EXPECT_EQ(label->color, normal);
    PlayPast(1.4f);  // 6.08 left
    EXPECT_EQ(label->GetText(), "6");
    EXPECT_EQ(label->color, normal);
    // About 5.88 s are left now. The label already read 6 at 6.08 s in the normal colour, so the
    // warning follows the exact time left and not the number shown.
    PlayPast(0.2f);
    EXPECT_EQ(label->color, LevelManager::kWarningColor);
}

TEST_F(LevelWorld, ABossHoldsTheLevelOpenThenTheChestComesNearTheHero) {
    // The template is run when the level spawns its chest, so the chest does not exist before that
    // and can be counted afterwards.
    engine::ObjectTemplate::Register("TestChest", [](engine::Engine& e) {
        engine::SceneObject* o = e.CreateObject("Chest");
        o->AddComponent<FakeChest>();
        return o;
    });
    LoadLevel("Level4", 9, 1);
    auto* boss = Create("Rividi")->AddComponent<FakeBoss>();
    level->rividiBoss = boss;
    level->chestPrefab = engine::ObjectTemplate::Find("TestChest");
    engine::SceneObject* hero = Create("Hero");
    hero->GetTransform().SetPosition({3, 2, 0});
    level->playerTransform = hero;

    // The timer of 1 s is long over, yet with the boss alive neither the chest nor the completion
    // may begin, and the label stays at 0.
    PlayPast(4);
    EXPECT_FALSE(level->chestSpawned);
    EXPECT_FALSE(level->CompletionBegun());
    EXPECT_EQ(LevelManager::TimerLabelSeconds(level->timer), 0);

    boss->defeated = true;
    // The flag goes up as soon as the chest is decided on, the object follows between 1.4 and 1.6
    // s after the boss falls. In between only the flag tells that a chest is on its way.
    PlayPast(1.4f);
    EXPECT_TRUE(level->chestSpawned);
    EXPECT_FALSE(level->spawnedChest);
    PlayPast(0.2f);
    // An ASSERT, because the lines below read through the reference.
    ASSERT_TRUE(level->spawnedChest);
    const engine::Vec3 at = level->spawnedChest->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 3);
    EXPECT_FLOAT_EQ(at.y, 0) << "on the level's middle line, not at the hero's height";
    EXPECT_TRUE(log().Contains("📦 Сундук заспавнен"));
    EXPECT_EQ(engine().FindObjectsOfType<FakeChest>().size(), 1u) << "spawned once";

    // No prize window: the level completes 1 s after the chest opens.
    level->spawnedChest->GetComponent<FakeChest>()->opened.Invoke();
    EXPECT_TRUE(level->chestOpened);
    EXPECT_TRUE(log().Contains("✅ Сундук открыт игроком"));
    PlayPast(0.9f);
    EXPECT_FALSE(level->levelCompleted);
    PlayPast(0.2f);
    EXPECT_TRUE(level->levelCompleted);
}

TEST_F(LevelWorld, AnOpenedChestHandsOverToThePrizeWindow) {
    LoadLevel();
    auto* prize = Create("Prize")->AddComponent<FakePrizeWindow>();
    level->chestPrizeUI = prize;
    // Called directly, so this test needs neither a boss nor a spawned chest.
    level->OnChestOpened();
    // Twice the 1 s after which a level without a prize window completes, so a completion started
    // by mistake would show.
    PlayPast(2);
    EXPECT_EQ(prize->shown, 1);
    EXPECT_FALSE(level->levelCompleted) << "the window's OK completes the level";
}

TEST_F(LevelWorld, AMissingChestOrHeroOnlyWarns) {
    engine::ObjectTemplate::Register("TestChest2", [](engine::Engine& e) { return e.CreateObject("Chest"); });
    LoadLevel("Level3", 8, 0.5f);
    // The chest is there but the hero is not, so the level has no place to put it: it warns and
    // waits.
    level->chestPrefab = engine::ObjectTemplate::Find("TestChest2");
    PlayPast(5);
    EXPECT_FALSE(level->spawnedChest);
    EXPECT_FALSE(level->levelCompleted) << "only a forced completion ends it now";
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Player transform is not assigned in LevelManager."));
    level->ForceLevelComplete();
    // The two steps bracket the half second between forcing the completion and the level being
    // completed: 0.45 s is short of it, 0.55 s past it.
    PlayPast(0.45f);
    EXPECT_FALSE(level->levelCompleted);
    PlayPast(0.1f);
    EXPECT_TRUE(level->levelCompleted);
}

TEST_F(LevelWorld, DeathShowsTheDeathScreenUnlessCompletionBegan) {
    LoadLevel();
    engine::SceneObject* screen = Create("DeathScreen");
    screen->SetActive(false);
    level->DeathScreenCanvas = screen;
    StepFrames(1);

    level->PlayerDeath();
    EXPECT_TRUE(screen->ActiveSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(level->levelFailed);
    const float frozen = level->timer;
    StepFrames(30);
    // Exact equality is meant: at scale 0 nothing is taken off the timer, not even a rounding
    // error.
    EXPECT_EQ(level->timer, frozen);

    // Revived: the timer runs again; the completion afterwards hides nothing but shows no
    // screen for a later death.
    screen->SetActive(false);
    // The test does by hand what a revive does, hiding the screen and releasing the clock. The
    // reset then clears the failed state, so that the timer counts again.
    engine::Time::SetTimeScale(1);
    level->ResetLevelStateAfterContinue();
    StepFrames(2);
    EXPECT_LT(level->timer, frozen);
    level->LevelComplete();
    // Once the completion has begun a death is ignored: no screen, and the clock is not stopped,
    // so the way to the next scene stays open.
    level->PlayerDeath();
    EXPECT_FALSE(screen->ActiveSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(LevelWorld, LevelNumberComesFromTheSceneNameElseTheBuildIndex) {
    struct Case {
        const char* scene;
        int buildIndex;
        int number;
    };
    // Only "Level" followed by nothing but digits gives the number, so Level12 at index 17 is 12,
    // while Level7b at index 2 is 2. Otherwise the build index counts, but at least 1: Arena at
    // index 0 is level 1.
    for (Case c : {Case{"Level7", 3, 7}, Case{"Level12", 17, 12}, Case{"Arena", 1, 1}, Case{"Arena", 0, 1},
                   Case{"Bonus", 9, 9}, Case{"LevelX", 9, 9}, Case{"Level", 4, 4}, Case{"Level7b", 2, 2}}) {
        // Each case needs a world without the scenes of the one before; the 17 fillers for Level12
        // would otherwise push Arena far beyond index 1.
        Restart();
        LoadLevel(c.scene, c.buildIndex);
        StepFrames(1);
        EXPECT_EQ(level->GetCurrentLevelNumber(), c.number) << c.scene << " at " << c.buildIndex;
    }
}

TEST_F(LevelWorld, CompletionKeysRaiseTheUnlockedLevelOnlyForward) {
    struct Case {
        int level;
        int maxUnlockedBefore;
        int highestBefore;
        int maxUnlockedAfter;
        int highestAfter;
    };
    // Completing level n unlocks n + 1, and the higher value stays. Level 3 with 5 unlocked offers
    // only 4, so 5 remains; level 5 with 5 unlocked raises it to 6 and the highest completed level
    // from 4 to 5.
    for (Case c : {Case{3, 5, 4, 5, 4}, Case{5, 5, 4, 6, 5}, Case{1, 1, 0, 2, 1}, Case{2, 1, 0, 3, 2}}) {
        Restart();
        // Keys written by the case before would otherwise pass for this one's result.
        Prefs::DeleteAll();
        Prefs::SetInt(keys::MaxUnlockedLevel, c.maxUnlockedBefore);
        Prefs::SetInt(keys::HighestCompletedLevelEver, c.highestBefore);
        // The build index is kept 5 above the level number, so a key written by index and not by
        // name would be noticed.
        LoadLevel("Level" + std::to_string(c.level), 5 + c.level);
        StepFrames(1);
        level->MarkLevelCompleted();
        EXPECT_EQ(Prefs::GetInt(keys::LevelCompleted(c.level)), 1);
        EXPECT_EQ(Prefs::GetInt(keys::LevelEverCompleted(c.level)), 1);
        EXPECT_EQ(Prefs::GetInt(keys::MaxUnlockedLevel), c.maxUnlockedAfter) << "level " << c.level;
        EXPECT_EQ(Prefs::GetInt(keys::HighestCompletedLevelEver), c.highestAfter) << "level " << c.level;
    }
}

TEST_F(LevelWorld, AStoryMapInTheSceneRecordsTheCompletionInstead) {
    LoadLevel("Level2", 7);
    auto* map = Create("StoryMap")->AddComponent<FakeStoryMap>();
    StepFrames(1);
    level->LevelComplete();
    // The map gets the number from the scene name, 2, and not the build index, 7. The level then
    // leaves its own completion key alone, so progress is recorded in one place only.
    EXPECT_EQ(map->completed, std::vector<int>{2});
    EXPECT_FALSE(Prefs::HasKey(keys::LevelCompleted(2)));
}

TEST_F(LevelWorld, QuickGameCompletionPaysButRecordsNoProgress) {
    LoadLevel("Level3", 8);
    game::GameModeContext::EnsureExists()->SetQuickGame();
    store->characterLevel = 6;
    store->StartQuickSession();
    // Read after the quick session has begun, because the session may play at another level than
    // the story run's 6, and the reward goes by the session's.
    const int quickLevel = store->characterLevel;
    StepFrames(1);
    store->enemiesDestroyed = 12;  // killed in this level
    // Read after the first frame, in which the level writes this key if it is missing; read
    // earlier, it could differ without any progress.
    const int maxBefore = Prefs::GetInt(keys::MaxUnlockedLevel);

    level->LevelComplete();
    EXPECT_EQ(Prefs::GetInt(keys::Coins), 12 + 10 * quickLevel + 100);
    EXPECT_FALSE(Prefs::HasKey(keys::LevelCompleted(3)));
    EXPECT_FALSE(Prefs::HasKey(keys::LevelEverCompleted(3)));
    EXPECT_EQ(Prefs::GetInt(keys::MaxUnlockedLevel), maxBefore);
    EXPECT_FALSE(engine::files::Exists(game::SaveSystem::SavePath()));
    EXPECT_FALSE(store->isInTemporarySession) << "the story run is back";
    EXPECT_EQ(store->characterLevel, 6);
    // A quick game goes back to the main menu, a story level to the map.
    ASSERT_TRUE(StepUntil([&] { return engine().Scenes().ActiveSceneName() == "MainMenu"; }, 400));
}

TEST_F(LevelWorld, CoinsAndTheRewardSaturateInsteadOfWrapping) {
    LoadLevel("Level3", 8);
    // Ten times this level alone is beyond an int, and the kills are as large again, so both the
    // product and the sum have to stop at the maximum.
    store->characterLevel = std::numeric_limits<int>::max();
    store->enemiesDestroyed = std::numeric_limits<int>::max();
    EXPECT_EQ(level->CalculateRewardCoins(), std::numeric_limits<int>::max());
    // Only 10 coins of room are left, less than the fixed 100 of any reward.
    Prefs::SetInt(keys::Coins, std::numeric_limits<int>::max() - 10);
    StepFrames(1);
    level->LevelComplete();
    EXPECT_EQ(Prefs::GetInt(keys::Coins), std::numeric_limits<int>::max());
    // Reads the prefs back from disk, so the next check is about the saved value and not the one
    // in memory.
    Prefs::Load();
    EXPECT_EQ(Prefs::GetInt(keys::Coins), std::numeric_limits<int>::max()) << "and saved so";
}

// The reward and the unlocks reach the disk only together with the character: a crash while
// the completion's first write is under way leaves the coins, the keys and the save as they were.
TEST_F(LevelWorld, ACrashDuringTheCompletionsFirstWriteLeavesTheOldRunEverywhere) {
    LoadLevel("Level3", 8);
    Prefs::SetInt(keys::Coins, 50);
    // The 50 coins must be on disk before the crash, or the reload would have no old value to
    // return to.
    ASSERT_TRUE(Prefs::Save());
    StepFrames(1);
    // Stops the next group write at its first step. It has to be armed after the first frame and
    // right before the completion, so that it hits the completion's write.
    engine::files::StopNextGroupWriteForTests(0);
    level->LevelComplete();
    Prefs::Load();  // the restart
    EXPECT_EQ(Prefs::GetInt(keys::Coins), 50);
    EXPECT_FALSE(Prefs::HasKey(keys::LevelCompleted(3)));
    EXPECT_FALSE(game::SaveSystem::HasSave());
}

TEST_F(LevelWorld, HintPausesUntilClosed) {
    LoadLevel();
    engine::SceneObject* window = Create("HintWindow");
    // Hidden at first, so that finding it active later shows the hint opened it.
    window->SetActive(false);
    auto* hint = Create("Hint")->AddComponent<game::LevelHint>();
    hint->hintWindow = window;
    StepFrames(2);
    EXPECT_TRUE(window->ActiveSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    const float timer = level->timer;
    StepFrames(20);
    EXPECT_EQ(level->timer, timer) << "the level waits for the player";
    // Sent by name, so the hint has to keep answering to "CloseHint".
    hint->Object().SendMessage("CloseHint");
    EXPECT_FALSE(window->ActiveSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);

    // A hint without a window reports an error on opening and another on closing. The clock must
    // run afterwards, since there is no window that the player could close to release it.
    auto* lost = Create("Hint2")->AddComponent<game::LevelHint>();
    StepFrames(1);
    lost->CloseHint();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "HintWindow is not assigned in the inspector"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "HintWindow is not assigned when trying to close the hint"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
