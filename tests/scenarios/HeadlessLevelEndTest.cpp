// A headless story level with the built-in player ends by itself, "completed" or "died", and its
// summary says how many attempts it took and when the hero first fell. Level 4 under seed 1 is
// the boss fight that once never ended: Rividi's jump hung under the field's top wall, and the
// player stayed out of the weapon's reach.
#include <gtest/gtest.h>

#include <string>

#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "tests/support/TestWorld.h"

namespace {

class HeadlessLevelEnd : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        DropEngine();  // the runner builds its own engine
    }
};

TEST_F(HeadlessLevelEnd, TheFirstBossLevelEndsByItselfAndCountsItsAttempts) {
    auto parsed = app::ParseCommandLine(
        {"--headless", "--scene", "Level4", "--autoplay", "--seed", "1", "--data-dir", dataDir().string()});
    ASSERT_TRUE(parsed.error.empty());
    parsed.options.logLevel = engine::LogLevel::Error;
    const app::RunOutcome out = app::RunGame(parsed.options);
    ASSERT_EQ(out.exitCode, 0);
    const auto& s = out.summary;
    const std::string result = s["result"].get<std::string>();
    ASSERT_TRUE(result == "completed" || result == "died") << s.dump();
    // Far below the safety bound of six hours: the fight was decided.
    EXPECT_LT(s["game_time"].get<double>(), 1800) << s.dump();
    const int attempts = s["attempts"].get<int>();
    EXPECT_GE(attempts, 1);
    // The built-in player retries three times before it leaves.
    EXPECT_LE(attempts, 4);
    if (attempts > 1 || result == "died") {
        ASSERT_TRUE(s["first_death_at"].is_number()) << s.dump();
        EXPECT_GT(s["first_death_at"].get<double>(), 0);
        EXPECT_LT(s["first_death_at"].get<double>(), s["game_time"].get<double>());
    }
}

}  // namespace
