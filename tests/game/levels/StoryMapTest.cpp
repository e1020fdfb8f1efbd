// The shipped story map: which markers open, their colours and focus, launching, the
// final-level reset and the new run.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Core.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/UI.h"
#include "game/core/Core.h"
#include "game/levels/LevelButton.h"
#include "game/levels/PrefsKeys.h"
#include "game/levels/SaveSystem.h"
#include "game/levels/StoryMap.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Prefs;
using game::LevelButton;
using game::StoryMap;
namespace keys = game::keys;

// Progress lives in Prefs, which Complete writes directly, so a test can set up a run before the
// scene exists. OpenMap then installs the game, loads the scene and lets the map and its buttons
// show that progress. The map pointer belongs to the loaded scene and has to be looked up again
// after a further load.
class StoryMapTest : public testing_support::TestWorld {
protected:
    // Loads "StoryMap"; `configure` may change the map's switches before its first frame.
    template <typename Configure>
    void OpenMap(Configure configure) {
        InstallGame();
        ASSERT_TRUE(engine().Scenes().LoadSceneImmediately("StoryMap"));
        map = engine::FindObjectOfType<StoryMap>();
        ASSERT_NE(map, nullptr);
        configure(*map);
        StepFrames(4);  // the buttons' first frame, then the focus two frames later
    }
    void OpenMap() {
        OpenMap([](StoryMap&) {});
    }
    LevelButton* Button(int level) const {
        // Levels count from 1 and the list from 0. A level of 0 would become -1 and then a huge
        // index through the cast, so callers pass 1 or more.
        return map->levelButtonsByNumber[static_cast<size_t>(level - 1)]->GetComponent<LevelButton>();
    }
    bool Interactable(int level) const { return map->levelButtonsByNumber[static_cast<size_t>(level - 1)]->IsInteractable(); }
    engine::Color Face(int level) const { return Button(level)->buttonImage->color; }
    std::string Focused() const {
        const engine::SceneObject* o = engine::ui::EventSystem::Current()->CurrentSelected();
        return o ? o->Name() : "";
    }
    // Writes the run key, the lifetime key and the unlock limit without going through the map. The
    // limit is overwritten, not raised, so several levels are completed in ascending order:
    // Complete(1) then Complete(2) leaves 3, the other way round leaves 2.
    // HighestCompletedLevelEver is not touched.
    static void Complete(int level) {
        Prefs::SetInt(keys::LevelCompleted(level), 1);
        Prefs::SetInt(keys::LevelEverCompleted(level), 1);
        Prefs::SetInt(keys::MaxUnlockedLevel, level + 1);
    }

    StoryMap* map = nullptr;
};

TEST_F(StoryMapTest, MarkersFollowTheRunsProgress) {
    const LevelButton colours;
    struct Case {
        const char* name;
        int completedUpTo;   // levels 1 ... n completed in this run
        bool replay;
        int focusedLevel;
        bool firstInteractable;
        engine::Color first, second, third;
    };
    const Case cases[] = {
        {"fresh install: level 1 only", 0, true, 1, true, colours.availableColor, colours.lockedColor, colours.lockedColor},
        {"level 1 done, no replay", 1, false, 2, false, colours.completedColor, colours.availableColor, colours.lockedColor},
        {"level 1 done, replay (shipped)", 1, true, 2, true, colours.completedColor, colours.availableColor, colours.lockedColor},
        {"two done", 2, true, 3, true, colours.completedColor, colours.completedColor, colours.availableColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one Prefs store; progress from the previous case would otherwise open
        // markers in the next.
        Prefs::DeleteAll();
        for (int n = 1; n <= c.completedUpTo; ++n) Complete(n);
        OpenMap([&](StoryMap& m) { m.allowReplayForTesting = c.replay; });
        EXPECT_FALSE(map->allowAnyOrderForTesting) << "the shipped map is progress-gated";
        EXPECT_EQ(Focused(), "Level" + std::to_string(c.focusedLevel) + "Button");
        EXPECT_EQ(Interactable(1), c.firstInteractable);
        EXPECT_EQ(Face(1), c.first);
        EXPECT_EQ(Face(2), c.second);
        EXPECT_EQ(Face(3), c.third);
        EXPECT_TRUE(Interactable(c.focusedLevel));
        // With n levels done, level n + 1 is open and n + 2 is the first locked one: for two done,
        // level 3 has the focus and the loop starts at 4.
        for (int n = c.completedUpTo + 2; n <= StoryMap::finalLevel; ++n) EXPECT_FALSE(Interactable(n)) << n;
        EXPECT_FALSE(Button(c.completedUpTo + 2)->lightObject->ActiveSelf()) << "a locked marker has no glow";
    }
}

TEST_F(StoryMapTest, ArrowsWalkTheOpenMarkersAndReachTheButtonsBelow) {
    Complete(1);
    Complete(2);
    OpenMap();
    auto* events = engine::ui::EventSystem::Current();
    ASSERT_EQ(Focused(), "Level3Button");
    const struct {
        engine::ui::MoveDirection move;
        const char* focused;
    } steps[] = {
        {engine::ui::MoveDirection::Left, "Level2Button"},
        {engine::ui::MoveDirection::Left, "Level1Button"},
        {engine::ui::MoveDirection::Right, "Level2Button"},
        {engine::ui::MoveDirection::Down, "MainMenuButton"},
        {engine::ui::MoveDirection::Right, "CharactersButton"},
        {engine::ui::MoveDirection::Right, "NewRunButton"},
    };
    // Each injected move is given a frame to be handled before the focus is read, and each step
    // starts from the focus the previous one left, so the table's order matters.
    for (const auto& step : steps) {
        events->InjectNavigate(step.move);
        StepFrames(1);
        EXPECT_EQ(Focused(), step.focused);
    }
    events->InjectSubmit();
    StepFrames(1);
    EXPECT_TRUE(map->areYouSureMenu->ActiveSelf()) << "Enter presses the focused button";
}

TEST_F(StoryMapTest, AnyOrderOpensEveryLevelAndStillShowsCompletions) {
    // This sets the unlock limit to 5, so the levels from 6 up owe their opening to the switch.
    Complete(4);
    OpenMap([](StoryMap& m) { m.allowAnyOrderForTesting = true; });
    for (int n = 1; n <= StoryMap::finalLevel; ++n) EXPECT_TRUE(Interactable(n)) << n;
    EXPECT_EQ(Face(4), LevelButton{}.completedColor);
    EXPECT_EQ(Face(5), LevelButton{}.availableColor);
}

TEST_F(StoryMapTest, RefusedLaunchesStayOnTheMap) {
    OpenMap();
    struct Case {
        bool anyOrder;
        int level;
        const char* warning;
    };
    // The numbers 14 and 0 are refused even with any order allowed, so that switch lifts the
    // progress gate but not the range check. The first two warnings say that the level number is
    // wrong, the third that the level is not open yet.
    const Case cases[] = {
        {true, 14, "Неверный номер уровня."},
        {true, 0, "Неверный номер уровня."},
        {false, 3, "Уровень недоступен для загрузки (ещё не открыт)."},
    };
    for (const Case& c : cases) {
        map->allowAnyOrderForTesting = c.anyOrder;
        map->LoadLevel(c.level);
        EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, c.warning)) << c.level;
    }
    map->allowAnyOrderForTesting = false;
    map->allowReplayForTesting = false;
    // Marked while the map is already open, so LoadLevel has to look at the current progress when
    // it is called. With replay off it refuses, saying that the level is already completed and
    // replaying is forbidden.
    Complete(1);
    map->LoadLevel(1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Уровень уже пройден и переигрывание запрещено."));
    // Scene changes take some frames, so a launch that had started by mistake gets time to show.
    StepFrames(90);
    EXPECT_EQ(engine().Scenes().ActiveSceneName(), "StoryMap");
}

// The lifetime key of the final level survives the reset, so it cannot be the sole trigger: if it
// were, each opening would wipe the new run again. The test therefore makes fresh progress after
// the reset, reopens the map three times, and then completes the final level once more.
TEST_F(StoryMapTest, FinishingTheFinalLevelResetsTheRunOnceNotAtEveryLaterOpening) {
    for (int n = 1; n <= StoryMap::finalLevel; ++n) Complete(n);
    OpenMap();
    EXPECT_EQ(Prefs::GetInt(keys::MaxUnlockedLevel), 1);
    for (int n = 1; n <= StoryMap::finalLevel; ++n) EXPECT_FALSE(Prefs::HasKey(keys::LevelCompleted(n))) << n;
    EXPECT_EQ(Prefs::GetInt(keys::LevelEverCompleted(StoryMap::finalLevel)), 1) << "lifetime keys stay";
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[StoryMap] Final level ever completed -> reset current run progress (only Level 1 available)."));

    // The next run gets past level 1, and the map opened again and again keeps its progress.
    map->CompleteLevel(1);
    map->CompleteLevel(2);
    for (int opening = 0; opening < 3; ++opening) {
        ASSERT_TRUE(engine().Scenes().LoadSceneImmediately("StoryMap"));
        map = engine::FindObjectOfType<StoryMap>();
        StepFrames(4);
        EXPECT_EQ(Prefs::GetInt(keys::MaxUnlockedLevel), 3) << "opening " << opening;
        EXPECT_EQ(Focused(), "Level3Button");
    }

    // Finishing the final level again resets again.
    map->CompleteLevel(StoryMap::finalLevel);
    ASSERT_TRUE(engine().Scenes().LoadSceneImmediately("StoryMap"));
    StepFrames(4);
    EXPECT_EQ(Prefs::GetInt(keys::MaxUnlockedLevel), 1);
}

TEST_F(StoryMapTest, CompletingRaisesTheRunAndTheLifetimeRecords) {
    OpenMap();
    Prefs::SetInt(keys::MaxUnlockedLevel, 5);
    // Completing level 3 would give a limit of 4, which is below the stored 5, so the 5 stays;
    // completing level 5 raises it to 6. The lifetime record follows the same rule: 3, then 5, and
    // still 5 after level 2.
    map->CompleteLevel(3);
    EXPECT_EQ(Prefs::GetInt(keys::MaxUnlockedLevel), 5);
    EXPECT_EQ(Prefs::GetInt(keys::HighestCompletedLevelEver), 3);
    map->CompleteLevel(5);
    EXPECT_EQ(Prefs::GetInt(keys::MaxUnlockedLevel), 6);
    map->CompleteLevel(2);
    EXPECT_EQ(Prefs::GetInt(keys::HighestCompletedLevelEver), 5);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                               "[StoryMap] CompleteLevel(2) -> Level2_Completed=1, Level2_EverCompleted=1, HighestCompletedLevelEver=5"));
}

TEST_F(StoryMapTest, ANewRunKeepsCoinsLifetimeKeysAndTheCharacter) {
    OpenMap();
    game::PlayerStatsSingleton* store = game::PlayerStatsSingleton::Instance();
    ASSERT_NE(store, nullptr);
    store->SetCharacterLevel(6);
    // A saved level 6 character makes the later check meaningful: if the file or the live store
    // survived the new run, the next store could come up at level 6 instead of 1.
    ASSERT_TRUE(game::SaveSystem::Save(store));
    Complete(1);
    Complete(2);
    Prefs::SetInt(keys::HighestCompletedLevelEver, 2);
    Prefs::SetInt(keys::Coins, 777);
    Prefs::SetString(keys::SelectedCharacterId, "frost");
    Prefs::SetString(keys::SelectedSkin, "FrostAurora");

    map->NewRun();
    EXPECT_TRUE(map->areYouSureMenu->ActiveSelf());
    map->ConfirmNewRunNo();
    EXPECT_FALSE(map->areYouSureMenu->ActiveSelf());
    EXPECT_EQ(Focused(), "NewRunButton");
    // The answer takes effect in this call, since the keys are checked before a frame is stepped;
    // the change to the main menu follows over later frames.
    map->ConfirmNewRunYes();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[NEW RUN CONFIRMED] Resetting progress, keeping coins."));
    EXPECT_EQ(Prefs::GetInt(keys::Coins), 777);
    EXPECT_EQ(Prefs::GetInt(keys::LevelEverCompleted(2)), 1);
    EXPECT_EQ(Prefs::GetInt(keys::HighestCompletedLevelEver), 2);
    EXPECT_EQ(Prefs::GetString(keys::SelectedCharacterId), "frost");
    EXPECT_EQ(Prefs::GetString(keys::SelectedSkin), "FrostAurora");
    EXPECT_FALSE(Prefs::HasKey(keys::LevelCompleted(1)));
    EXPECT_EQ(Prefs::GetInt(keys::MaxUnlockedLevel), 1);
    EXPECT_FALSE(engine::files::Exists(game::SaveSystem::SavePath()));

    ASSERT_TRUE(StepUntil([&] { return engine().Scenes().ActiveSceneName() == "MainMenu"; }, 120));
    EXPECT_EQ(game::PlayerStatsSingleton::Instance(), nullptr) << "the old run's store is gone";
    // The next store, wherever it is created, starts a fresh character.
    auto* fresh = Create("PlayerStats")->AddComponent<game::PlayerStatsSingleton>();
    EXPECT_EQ(fresh->characterLevel, 1);
    EXPECT_EQ(fresh->CurrentHealth(), fresh->maxHealth);
    EXPECT_FALSE(Prefs::HasKey(keys::ShouldResetStats));
}

TEST_F(StoryMapTest, LaunchingALevelStartsItAtFullHealthFromAFreshSnapshot) {
    OpenMap();
    game::PlayerStatsSingleton* store = game::PlayerStatsSingleton::Instance();
    // A snapshot left over with a wounded hero (the store's first, or a Leave after a death).
    store->SetCurrentHealth(30);
    store->ClearSnapshotBeforeLevel();
    store->SaveSnapshotBeforeLevel();

    map->LoadLevel(1);
    ASSERT_TRUE(StepUntil([&] { return engine().Scenes().ActiveSceneName() == "Level1"; }, 120));
    StepFrames(2);
    EXPECT_EQ(store->CurrentHealth(), store->maxHealth);
    // A retry now puts back the run the level was entered with: full health.
    store->SetCurrentHealth(12);
    // The left-over snapshot holds 30 health and the hero now has 12, so the full value has to
    // come from a snapshot taken afresh at launch, after healing.
    store->RestoreSnapshotBeforeLevel();
    EXPECT_EQ(store->CurrentHealth(), store->maxHealth);
}

}  // namespace
