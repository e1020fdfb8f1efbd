// A death in the Arena: the summary reads the health at death, and the Arena takes the player
// back to the main menu by itself, with no complaint about a missing level controller.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/platform/Json.h"
#include "game/Game.h"
#include "game/levels/ArenaRound.h"
#include "game/player/PlayerHealth.h"
#include "tests/support/TestWorld.h"

namespace {

class ArenaDeath : public testing_support::TestWorld {};

TEST_F(ArenaDeath, TheSummaryReadsZeroAndTheArenaLeadsBackToTheMenu) {
    InstallGame();
    engine().Scenes().LoadSceneImmediately("Arena");
    StepFrames(2);
    game::PlayerHealth* hero = game::PlayerHealth::Instance();
    ASSERT_NE(hero, nullptr);
    hero->isInvulnerable = false;
    hero->TakeDamage(100000);
    EXPECT_EQ(engine::RunStatus::Result(), "died");

    engine::OrderedJson summary = engine::OrderedJson::object();
    game::FillRunSummary(summary);
    EXPECT_EQ(summary["hero_health"], 0);

    EXPECT_FALSE(log().ContainsSubstring("LevelManager not found"));
    EXPECT_TRUE(log().Contains("[ARENA] The hero fell; back to the main menu."));
    EXPECT_TRUE(StepUntil([&] { return engine().Scenes().ActiveSceneName() == "MainMenu"; }, 60 * 3));
}

}  // namespace
