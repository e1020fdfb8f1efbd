/*
 * Checks GameManager's crystal and level counting, its startup, HUD, menu and scene loading, and
 * the GameModeContext mode holder. Tests build their objects in a RunCoreWorld, act on the
 * manager, then read its getters, the PlayerStatsSingleton store and the listeners. Manager and
 * store both hold the character level, so several tests compare the two. Startup, destruction and
 * scene changes need StepFrames before their result is checked, while crystal results are read
 * straight after the call.
 */
#include <gtest/gtest.h>

#include <limits>

#include <vector>

#include "engine/platform/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/levels/PrefsKeys.h"
#include "tests/game/core/RunCoreTestSupport.h"

namespace {

using game::GameManager;
using game::GameModeContext;
using game::PlayerStatsSingleton;
using runcore_test::RunCoreWorld;

class CrystalManager : public RunCoreWorld {};

// One pickup: the crystals held before it, the amount, and the state expected afterwards. levelUps
// stands for both the events raised and the skill points gained.
struct CrystalCase {
    const char* name;
    int startCrystals;
    int value;
    int level, crystals, threshold, levelUps;
    // Empty when the pickup must be ignored, otherwise one entry with the crystals left after the
    // level-ups.
    std::vector<int> collectedReports;  // onCrystalCollected arguments
};

class CollectCrystal : public RunCoreWorld, public ::testing::WithParamInterface<CrystalCase> {};

// Leaving a level costs four times that level, and the surplus carries over, so one pickup may
// climb several levels.
TEST_P(CollectCrystal, FollowsTheLevelCurve) {
    const CrystalCase& c = GetParam();
    PlayerStatsSingleton* s = MakeStore();
    GameManager* m = MakeManager();
    m->SyncFromPlayerStats();
    m->SetCounters(c.startCrystals, 4, 1);
    const int pointsBefore = s->skillPoints;
    int levelUps = 0;
    std::vector<int> reports;
    engine::Connection a = m->onLevelUp.Connect([&] { ++levelUps; });
    engine::Connection b = m->onCrystalCollected.Connect([&](int left) { reports.push_back(left); });

    m->CollectCrystal(c.value);

    EXPECT_EQ(m->GetCurrentLevel(), c.level);
    EXPECT_EQ(s->characterLevel, c.level);
    EXPECT_EQ(m->GetCrystalCount(), c.crystals);
    EXPECT_EQ(m->GetMaxCrystalCount(), c.threshold);
    EXPECT_EQ(m->GetRequiredCrystalsForNextLevel(), 4 * c.level);
    EXPECT_EQ(levelUps, c.levelUps);
    EXPECT_EQ(s->skillPoints - pointsBefore, c.levelUps);
    EXPECT_EQ(reports, c.collectedReports);
    // In the Zero and Negative cases the 2 starting crystals came from SetCounters and nothing was
    // collected, so the store is not asked to match them.
    if (!reports.empty()) {
        EXPECT_EQ(s->experienceProgress, static_cast<float>(c.crystals));
    }
}

// TwoLevelsFromOneCrystal: 3 + 14 = 17, minus 4 leaves 13 at level 2, minus 8 leaves 5 at level 3,
// where 12 are needed. Amounts of zero or less raise no event.
INSTANTIATE_TEST_SUITE_P(
    Table, CollectCrystal,
    ::testing::Values(CrystalCase{"ExactlyOneLevel", 0, 4, 2, 0, 8, 1, {0}},
                      CrystalCase{"TwoLevelsFromOneCrystal", 3, 14, 3, 5, 12, 2, {5}},
                      CrystalCase{"BelowThreshold", 0, 3, 1, 3, 4, 0, {3}},
                      CrystalCase{"ThreeLevels", 0, 4 + 8 + 12 + 1, 4, 1, 16, 3, {1}},
                      CrystalCase{"Zero", 2, 0, 1, 2, 4, 0, {}},
                      CrystalCase{"Negative", 2, -3, 1, 2, 4, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CrystalManager, ASecondManagerRemovesItselfAndTheCountersOfTheFirstStay) {
    MakeStore();
    GameManager* first = MakeManager("First");
    StepFrames(2);  // its startup has found the store
    first->CollectCrystal(6);  // level 2 with 2 crystals
    Create("Second")->AddComponent<GameManager>();
    StepFrames(2);
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(engine::Engine::Instance()->Find("Second"), nullptr);
    EXPECT_EQ(first->GetCurrentLevel(), 2);
    EXPECT_EQ(first->GetCrystalCount(), 2);
}

TEST_F(CrystalManager, StartupWaitsForTheStatsStoreThenTakesItsLevel) {
    GameManager* m = MakeManager();
    StepFrames(5);
    EXPECT_EQ(m->GetCurrentLevel(), 1);
    PlayerStatsSingleton* s = MakeStore();
    // Set before the next frame runs, so the waiting startup finds level 5 and not the default.
    s->characterLevel = 5;
    s->experienceProgress = 3;
    StepFrames(2);
    EXPECT_EQ(m->GetCurrentLevel(), 5);
    // The threshold follows the adopted level, 4 x 5 = 20, while the progress of 3 is zeroed in
    // the store, not carried over.
    EXPECT_EQ(m->GetMaxCrystalCount(), 20);
    EXPECT_EQ(s->experienceProgress, 0);
}

TEST_F(CrystalManager, HudShowsTheBarAndTheLevel) {
    PlayerStatsSingleton* s = MakeStore();
    GameManager* m = MakeManager();
    auto* bar = Create("ExperienceBar")->AddComponent<engine::ui::Slider>();
    auto* label = Create("LevelText")->AddComponent<engine::ui::Text>();
    auto* init = Create("HUD")->AddComponent<game::GameUIInitializer>();
    init->crystalSlider = bar;
    init->levelText = label;
    auto* label2 = Create("SecondLevelText")->AddComponent<engine::ui::Text>();
    auto* display = Create("Display")->AddComponent<game::LevelDisplay>();
    display->levelText = label2;
    StepFrames(2);
    EXPECT_EQ(label->GetText(), "LVL 1");
    EXPECT_EQ(bar->MaxValue(), 4);
    EXPECT_EQ(label2->GetText(), "LVL 1");

    m->CollectCrystal(7);  // level 2, 3 of 8
    // No frame is stepped after the pickup: both labels and the bar must follow from the call
    // itself.
    EXPECT_EQ(label->GetText(), "LVL 2");
    EXPECT_EQ(bar->MaxValue(), 8);
    EXPECT_EQ(bar->Value(), 3);
    EXPECT_EQ(label2->GetText(), "LVL 2");
    EXPECT_EQ(s->characterLevel, 2);

    // The bar never shows more than its maximum, e.g. after a threshold lowered by a restore.
    m->SetCounters(9, 6, 2);
    // Only the shown value is capped: the bar reads 6, but the count stays 9, as the last pickup
    // of this test relies on.
    m->UpdateCrystalSlider();
    EXPECT_EQ(bar->Value(), 6);

    // A level scene closes: its HUD goes, the manager stays and simply skips the bar.
    engine::Destroy(&bar->Object());
    engine::Destroy(&label->Object());
    StepFrames(1);
    m->CollectCrystal(1);  // 9 + 1 of 6: level 3 with 4 left
    EXPECT_EQ(m->GetCurrentLevel(), 3);
    EXPECT_EQ(m->GetCrystalCount(), 4);
}

TEST_F(CrystalManager, HudPiecesReportAMissingManager) {
    Create("HUD")->AddComponent<game::GameUIInitializer>();
    Create("Display")->AddComponent<game::LevelDisplay>();
    StepFrames(1);
    EXPECT_EQ(log().Count("GameManager instance is not available."), 2);
}

// A stand-in level-up menu: counts how often it is asked to show.
class CountingMenu : public engine::Component {
public:
    int shown = 0;
    void ShowMenu() { ++shown; }
    // The manager cannot know this test-only type, so ShowMenu is offered by name.
    bool Call(std::string_view op) override { return CallByName(this, op, {{"ShowMenu", &CountingMenu::ShowMenu}}); }
};

TEST_F(CrystalManager, LevelUpMenuShowsOncePerLevelEvenWhenSetTwice) {
    MakeStore();
    GameManager* m = MakeManager();
    auto* menu = Create("Menu")->AddComponent<CountingMenu>();
    m->levelUpMenu = menu;
    StepFrames(1);  // the manager's first frame adds it
    // The same menu arrives again after the field was already picked up. Were it added twice, the
    // two level-ups from 4 + 8 crystals would show it four times.
    m->SetLevelUpMenu(menu);
    m->CollectCrystal(4 + 8);
    EXPECT_EQ(menu->shown, 2);

    engine::Destroy(&menu->Object());
    StepFrames(1);
    m->CollectCrystal(12);  // the menu is gone: nothing to call, nothing breaks
    EXPECT_EQ(m->GetCurrentLevel(), 4);
}

TEST_F(CrystalManager, LoadNextLevelRefusesTheLastSceneAndLockedLevels) {
    InstallGame();
    MakeStore();
    GameManager* m = MakeManager();
    engine().Scenes().LoadSceneImmediately("Level13");
    // Unlocking far beyond the last level leaves the missing next scene as the only reason to
    // refuse.
    engine::Prefs::SetInt(game::keys::MaxUnlockedLevel, 100);
    m->LoadNextLevel();
    StepFrames(1);
    EXPECT_EQ(engine().Scenes().ActiveSceneName(), "Level13");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Next level is locked or does not exist."));

    log().Clear();
    engine().Scenes().LoadSceneImmediately("Level1");
    // Here the next scene exists, but only level 1 is unlocked, so the lock alone refuses.
    engine::Prefs::SetInt(game::keys::MaxUnlockedLevel, 1);
    m->LoadNextLevel();
    StepFrames(1);
    EXPECT_EQ(engine().Scenes().ActiveSceneName(), "Level1");
    EXPECT_EQ(log().Count("Next level is locked or does not exist."), 1);

    engine::Prefs::SetInt(game::keys::MaxUnlockedLevel, 100);
    // Called by name this time, so the method must stay reachable under exactly this string.
    m->Object().SendMessage("LoadNextLevel");
    StepFrames(1);
    EXPECT_EQ(engine().Scenes().ActiveSceneName(), "Level2");
    EXPECT_EQ(GameManager::Instance(), m);  // it survives scene loads

    m->LoadStoryMap();
    StepFrames(1);
    EXPECT_EQ(engine().Scenes().ActiveSceneName(), "StoryMap");
    m->PlayerDied();
    StepFrames(1);
    EXPECT_EQ(engine().Scenes().ActiveSceneName(), "MainMenu");
}

TEST_F(CrystalManager, ModeHolderRaisesOnlyOnChangeAndCountsAsStoryWhenMissing) {
    EXPECT_FALSE(GameModeContext::IsQuickGame());
    GameModeContext* holder = GameModeContext::EnsureExists();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Object().Name(), "GameModeContext");
    EXPECT_EQ(GameModeContext::EnsureExists(), holder);
    std::vector<game::GameMode> raised;
    engine::Connection c = holder->OnModeChanged.Connect([&](game::GameMode m) { raised.push_back(m); });
    holder->SetStory();
    EXPECT_TRUE(raised.empty());
    holder->SetQuickGame();
    // Repeating the current mode is not a change, so the two calls leave one entry. SetStory above
    // raised nothing because a new holder already starts in story mode.
    holder->SetQuickGame();
    EXPECT_EQ(raised, std::vector<game::GameMode>{game::GameMode::QuickGame});
    EXPECT_TRUE(GameModeContext::IsQuickGame());

    Create("Copy")->AddComponent<GameModeContext>();
    StepFrames(1);
    EXPECT_EQ(GameModeContext::Instance(), holder);
    EXPECT_EQ(engine::Engine::Instance()->Find("Copy"), nullptr);
}

TEST_F(CrystalManager, EnsureExistsInsideASceneBuildGivesAHolderAtOnce) {
    engine::Engine::ConstructionScope scope(engine());
    // The construction scope is still open and no frame has run, yet the holder must already be
    // the instance and usable.
    GameModeContext* holder = GameModeContext::EnsureExists();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(GameModeContext::Instance(), holder);
    holder->SetQuickGame();
    EXPECT_TRUE(GameModeContext::IsQuickGame());
}

// A store at the end of the int range (a damaged or edited save, a very long run) levels up
// without wrapping: level, points and the crystal threshold stay at the top.
TEST_F(CrystalManager, CountersAtTheIntLimitSaturateOnLevelUp) {
    constexpr int kMax = std::numeric_limits<int>::max();
    PlayerStatsSingleton* s = MakeStore();
    GameManager* m = MakeManager();
    s->characterLevel = kMax;
    s->skillPoints = kMax;
    m->SyncFromPlayerStats();
    // One crystal short of a level-up at the highest int level, so the next pickup would carry
    // level and skill points past the range if they were plainly incremented.
    m->SetCounters(3, 4, kMax);
    m->CollectCrystal(1);
    m->CollectCrystal(kMax);
    EXPECT_EQ(m->GetCurrentLevel(), kMax);
    EXPECT_EQ(s->characterLevel, kMax);
    EXPECT_EQ(s->skillPoints, kMax);
}

}  // namespace
