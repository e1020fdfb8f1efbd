// A retry from the death screen starts the level again running, whatever was paused at the
// moment of the death. The built-in player answers the screens: it revives the first time and
// plays again the second, and the level it reloads must go on by itself.
//
// The hard case is a fall in the same moment as a level-up: the skill menu has already stopped
// the clock when the death screen freezes it, so "the time scale before the freeze" is zero.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Core.h"
#include "game/core/GameManager.h"
#include "game/levels/DeathScreenManager.h"
#include "game/player/PlayerHealth.h"
#include "tests/support/TestWorld.h"

namespace {

class RetryAfterDeath : public testing_support::TestWorld,
                        public ::testing::WithParamInterface<const char*> {
protected:
    bool DeathScreenUp() {
        const auto* death = engine().FindObjectOfType<game::DeathScreenManager>();
        const engine::SceneObject* screen = death ? death->deathScreen.Get() : nullptr;
        return screen && screen->ActiveInHierarchy();
    }
    // Frames until the hero is on its feet and the clock runs (the hint read, a menu answered).
    bool StepUntilPlaying(int frames = 60 * 30) {
        StepFrames(2);  // the scene's first frame: its screens settle (the death screen hides)
        return StepUntil([&] { return engine::Time::timeScale() == 1 && game::PlayerHealth::Instance() && !DeathScreenUp(); },
                         frames);
    }
    // The fatal hit; with `levelUpFirst`, a level-up lands in the same moment, just before it.
    void Fall(bool levelUpFirst) {
        game::PlayerHealth* hero = game::PlayerHealth::Instance();
        ASSERT_NE(hero, nullptr);
        if (levelUpFirst) {
            game::GameManager* crystals = game::GameManager::Instance();
            ASSERT_NE(crystals, nullptr);
            crystals->CollectCrystal(crystals->GetMaxCrystalCount());
            ASSERT_EQ(engine::Time::timeScale(), 0) << "the skill menu stopped the clock";
        }
        hero->isInvulnerable = false;
        hero->TakeDamage(1'000'000);
        ASSERT_TRUE(DeathScreenUp());
    }
};

TEST_P(RetryAfterDeath, TheLevelPlayedAgainAfterARevivedHeroFallsAgainRuns) {
    const std::string scene = GetParam();
    game::LaunchOptions launch;
    launch.headless = true;
    launch.autoplay = true;
    InstallGame(launch);
    engine().Scenes().LoadSceneImmediately(scene);
    ASSERT_TRUE(StepUntilPlaying());

    // The first fall: the player revives (for free: no ad service here).
    Fall(/*levelUpFirst=*/false);
    ASSERT_TRUE(StepUntilPlaying()) << "revived";
    StepSeconds(4);  // past the revive's invulnerability

    // The second, beside a level-up: the player plays the level again.
    const int loads = engine().Scenes().ScenesLoaded();
    Fall(/*levelUpFirst=*/true);
    EXPECT_EQ(engine::RunStatus::Result(), "died");
    ASSERT_TRUE(StepUntil([&] { return engine().Scenes().ScenesLoaded() > loads; }, 60 * 10)) << "played again";
    EXPECT_EQ(engine().Scenes().ActiveSceneName(), scene);
    EXPECT_EQ(engine::RunStatus::Result(), "running") << "a new attempt is under way";

    // The new attempt runs: the clock moves and the hero is steered.
    ASSERT_TRUE(StepUntilPlaying()) << "the retried level is stuck at time scale " << engine::Time::timeScale();
    const double before = engine::Time::timeAsDouble();
    StepFrames(120);
    EXPECT_GT(engine::Time::timeAsDouble(), before + 1.5);
}

INSTANTIATE_TEST_SUITE_P(StoryAndQuick, RetryAfterDeath, ::testing::Values("QuickGame", "Level3"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
