// The story played by the built-in player from the map: a level chosen on the map, played
// to its completion, and the map again with the next level open and focused.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Core.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/UI.h"
#include "game/core/Core.h"
#include "game/levels/DeathScreenManager.h"
#include "game/player/PlayerHealth.h"
#include "tests/game/core/RunCoreTestSupport.h"
#include "game/autoplay/AutoplayPlayer.h"
#include "game/levels/PauseMenu.h"
#include "game/levels/PrefsKeys.h"
#include "game/levels/ScreenFader.h"
#include "game/levels/StoryMap.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Prefs;
namespace keys = game::keys;

class StoryMapScenario : public testing_support::TestWorld {
protected:
    // tough: the hero ignores damage, for a test about the flow round a level rather than its fight.
    void StartWithAutoplay(const char* scene, bool tough = false) {
        game::LaunchOptions options;
        options.autoplay = true;
        options.invulnerableHero = tough;
        InstallGame(options);
        ASSERT_TRUE(engine().Scenes().LoadSceneImmediately(scene));
    }
    bool On(const char* scene) { return engine().Scenes().ActiveSceneName() == scene; }
    std::string Focused() const {
        const engine::SceneObject* o = engine::ui::EventSystem::Current()->CurrentSelected();
        return o ? o->Name() : "";
    }
};

TEST_F(StoryMapScenario, FromTheMapThroughLevel1AndBackWithLevel2OpenAndFocused) {
    StartWithAutoplay("StoryMap", /*tough=*/true);
    StepFrames(4);
    EXPECT_EQ(Focused(), "Level1Button") << "a fresh install starts at level 1";

    ASSERT_TRUE(StepUntil([&] { return On("Level1"); }, 300)) << "the player pressed the focused marker";
    EXPECT_EQ(Prefs::GetInt(keys::LevelCompleted(1)), 0);
    // The hint, the minute, the second after it and two real seconds before the map.
    ASSERT_TRUE(StepUntil([&] { return On("StoryMap"); }, 60 * 75)) << "Level1 completed";
    EXPECT_EQ(Prefs::GetInt(keys::LevelCompleted(1)), 1);
    EXPECT_EQ(Prefs::GetInt(keys::MaxUnlockedLevel), 2);
    EXPECT_GT(Prefs::GetInt(keys::Coins), 100);

    StepFrames(4);
    auto* map = engine::FindObjectOfType<game::StoryMap>();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->IsLevelAvailable(2));
    EXPECT_TRUE(map->levelButtonsByNumber[1]->IsInteractable());
    EXPECT_EQ(Focused(), "Level2Button");
    EXPECT_TRUE(map->levelButtonsByNumber[0]->IsInteractable()) << "a finished level can be replayed";
}

TEST_F(StoryMapScenario, PlayOnTheMainMenuFadesIntoTheMap) {
    StartWithAutoplay("MainMenu");
    // A first launch goes through the four pages of the comic on the way.
    ASSERT_TRUE(StepUntil([&] { return On("StoryMap"); }, 60 * 20));
    auto* fader = game::ScreenFader::Instance();
    ASSERT_NE(fader, nullptr);
    EXPECT_EQ(fader->Alpha(), 1) << "the map is built under the black curtain";
    ASSERT_TRUE(StepUntil([&] { return fader->Alpha() == 0; }, 60));
    EXPECT_FALSE(fader->BlocksInput());
}

TEST_F(StoryMapScenario, ThePlayerCanPauseALevelAndResumeItFromThePanel) {
    StartWithAutoplay("Level1");
    engine().FindSystem<game::autoplay::AutoplayPlayer>()->pauseAfter = 3;
    auto* pause = engine::FindObjectOfType<game::PauseMenu>();
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(StepUntil([&] { return pause->PanelShown(); }, 60 * 10)) << "the pause key opened the panel";
    EXPECT_EQ(engine::Time::timeScale(), 0);
    const double pausedAt = engine::Time::timeAsDouble();
    ASSERT_TRUE(StepUntil([&] { return !pause->PanelShown(); }, 120)) << "Resume pressed";
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_NEAR(engine::Time::timeAsDouble(), pausedAt, 0.05) << "no game time passed while paused";
    StepSeconds(5);
    EXPECT_FALSE(pause->PanelShown()) << "one planned pause per attempt";
}

TEST_F(StoryMapScenario, DyingTwiceTheSecondAnswerIsARetryThatGivesBackTheLevelStartRun) {
    StartWithAutoplay("Level1");
    auto* store = game::PlayerStatsSingleton::Instance();
    ASSERT_NE(store, nullptr);
    StepFrames(2);
    ASSERT_TRUE(store->levelStartSnapshot.has_value());
    const game::RunState snapshot = *store->levelStartSnapshot;
    const std::string atStart = runcore_test::Fingerprint(*store);
    // Half a minute of play: kills, crystals, levels and the skills the player picked.
    StepSeconds(30);
    ASSERT_NE(runcore_test::Fingerprint(*store), atStart) << "the run grew in the level";

    // Dies, and waits for the player's answer: the screen goes (a revive) or the level reloads.
    auto dieAndWaitForTheAnswer = [&] {
        game::PlayerHealth::Instance()->TakeDamage(100000);
        auto* death = engine::FindObjectOfType<game::DeathScreenManager>();
        const int loads = engine().Scenes().ScenesLoaded();
        if (!StepUntil([&] { return death->deathScreen->ActiveSelf(); }, 10)) return false;
        return StepUntil([&] { return engine().Scenes().ScenesLoaded() > loads || !death->deathScreen->ActiveSelf(); }, 240);
    };
    const int loadsBefore = engine().Scenes().ScenesLoaded();
    ASSERT_TRUE(dieAndWaitForTheAnswer());
    EXPECT_EQ(engine().Scenes().ScenesLoaded(), loadsBefore) << "the first death is revived in place";
    EXPECT_EQ(store->CurrentHealth(), store->maxHealth);
    StepSeconds(4);  // past the invulnerability

    ASSERT_TRUE(dieAndWaitForTheAnswer());
    ASSERT_TRUE(StepUntil([&] { return engine().Scenes().ScenesLoaded() > loadsBefore; }, 10)) << "Play again";
    StepFrames(2);
    EXPECT_EQ(engine().Scenes().ActiveSceneName(), "Level1");
    game::RunState expected = snapshot;
    expected.currentWave = store->currentWave;  // the snapshot predates the level's own wave, which stays
    EXPECT_TRUE(store->Run() == expected) << "every stat and skill flag as the level started";
    EXPECT_EQ(runcore_test::Fingerprint(*store), atStart);
}

}  // namespace
