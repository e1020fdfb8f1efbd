// The level's build menu: where Next leads for each stored "last completed level", the
// confirmation panel, and leaving a paused story level for the first scene.
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Core.h"
#include "engine/platform/Prefs.h"
#include "game/core/Core.h"
#include "game/levels/BuildMenu.h"
#include "game/levels/LevelHint.h"
#include "game/levels/PrefsKeys.h"
#include "tests/game/core/RunCoreTestSupport.h"

namespace {

using engine::LogLevel;
using game::BuildMenu;
namespace keys = game::keys;

class BuildMenuTest : public runcore_test::RunCoreWorld {
protected:
    // The game is installed on top of the base world so that its real scenes are there to count
    // and load.
    void SetUp() override {
        RunCoreWorld::SetUp();
        InstallGame();
    }
    // Made as a scene builder makes it: wired before it wakes.
    BuildMenu* MakeMenu(bool withPanel = true) {
        // The scope lasts until the function returns, so the panel is assigned before the menu
        // wakes. Without it the menu could wake with no panel and report it as missing.
        engine::Engine::ConstructionScope scope(engine());
        engine::SceneObject* o = Create("BuildMenu");
        auto* menu = o->AddComponent<BuildMenu>();
        if (withPanel) {
            panel = Create("AreYouSure");
            menu->areYouSureMenu = panel;
        }
        return menu;
    }
    // The panel of the latest menu made with one; making a menu without a panel leaves it
    // unchanged.
    engine::SceneObject* panel = nullptr;
};

TEST_F(BuildMenuTest, NextOpensTheSceneAfterTheLastCompletedLevelOrTheFirstSceneWhenThereIsNone) {
    const int count = engine().Scenes().SceneCount();
    struct Case {
        const char* name;
        // Tells a missing key apart from a stored number: with nothing stored, Next leads to scene
        // 1 without a warning.
        bool stored;
        int lastCompleted;
        int expected;
        bool warns;
    };
    // The next index is the stored one plus one, valid only below the scene count. A stored count
    // - 2 gives the last scene, while count - 1 would give count itself, so it falls back to scene
    // 0 with a warning. INT_MAX must be rejected before adding one, since signed overflow is
    // undefined.
    const Case cases[] = {
        {"nothing stored", false, 0, 1, false},
        {"a level", true, 6, 7, false},
        {"the last scene", true, count - 2, count - 1, false},
        {"past the build", true, count - 1, 0, true},
        {"negative", true, -7, 0, true},
        {"the largest int does not wrap", true, INT_MAX, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log().Clear();
        // The cases share one set of preferences, so the key is removed first to make "nothing
        // stored" true.
        engine::Prefs::DeleteKey(keys::LastCompletedLevel);
        if (c.stored) engine::Prefs::SetInt(keys::LastCompletedLevel, c.lastCompleted);
        EXPECT_EQ(BuildMenu::NextSceneIndex(count), c.expected);
        EXPECT_EQ(log().Contains(LogLevel::Warning, "There is no next scene available."), c.warns);
    }
}

TEST_F(BuildMenuTest, ThePanelStartsHiddenMenuShowsItNoHidesItAndAMissingPanelIsReported) {
    BuildMenu* menu = MakeMenu();
    StepFrames(1);
    EXPECT_FALSE(panel->ActiveSelf());
    menu->ReturnToMainMenu();
    EXPECT_TRUE(panel->ActiveSelf());
    menu->ConfirmNo();
    EXPECT_FALSE(panel->ActiveSelf());

    // Drops earlier messages so that the count of two belongs to the bare menu alone.
    log().Clear();
    BuildMenu* bare = MakeMenu(false);
    StepFrames(1);
    bare->ShowAreYouSureMenu();
    EXPECT_EQ(log().Count("Are You Sure Menu is not assigned in the inspector."), 2)
        << "once on creation, once on show";
}

TEST_F(BuildMenuTest, ConfirmingOnAPausedStoryLevelOpensTheMainMenuRunningWithTheRunAsTheLevelBegan) {
    ASSERT_TRUE(engine().Scenes().LoadSceneImmediately("Level1"));
    StepFrames(2);
    engine::FindObjectOfType<game::LevelHint>()->CloseHint();
    StepFrames(1);
    auto* store = game::PlayerStatsSingleton::Instance();
    ASSERT_NE(store, nullptr);
    // Taken before the level is raised, as the state that leaving must restore.
    const std::string atStart = runcore_test::Fingerprint(*store);
    store->SetCharacterLevel(store->characterLevel + 2);

    BuildMenu* menu = MakeMenu();
    StepFrames(1);
    // Stops time as a pause would; leaving has to set it running again, or the main menu would
    // open frozen.
    engine::Time::SetTimeScale(0);
    menu->ReturnToMainMenu();
    menu->ConfirmYes();
    StepFrames(2);
    EXPECT_EQ(engine().Scenes().ActiveSceneName(), "MainMenu");
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // Read through the pointer obtained in the level, so the store has to outlive the scene
    // change.
    EXPECT_EQ(runcore_test::Fingerprint(*store), atStart) << "what was earned in the level is not kept";
}

}  // namespace
