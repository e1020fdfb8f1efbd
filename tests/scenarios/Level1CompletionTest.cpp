// The first level played from its hint to the story map by the built-in player, exactly as
// `swarmbound --headless --scene Level1 --autoplay --seed 3` plays it.
#include <gtest/gtest.h>

#include <string>

#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/Prefs.h"
#include "game/levels/PrefsKeys.h"
#include "game/levels/SaveSystem.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Prefs;
namespace keys = game::keys;

class Level1Scenario : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        DropEngine();  // the runner builds its own engine
    }
};

TEST_F(Level1Scenario, AutoplayPlaysLevel1ToTheStoryMap) {
    auto parsed = app::ParseCommandLine(
        {"--headless", "--scene", "Level1", "--autoplay", "--seed", "3", "--data-dir", dataDir().string()});
    ASSERT_TRUE(parsed.error.empty());
    parsed.options.logLevel = engine::LogLevel::Error;
    const app::RunOutcome out = app::RunGame(parsed.options);

    ASSERT_EQ(out.exitCode, 0);
    const auto& s = out.summary;
    ASSERT_EQ(s["result"], "completed") << s.dump();
    // The minute, the hint read before it and the second after the timer; then the run stops
    // by itself once "StoryMap" is loaded, two real seconds later.
    const int kills = s["kills"].get<int>();
    const int level = s["character_level"].get<int>();
    EXPECT_GT(kills, 0) << "the fireball fought";
    EXPECT_GT(level, 1) << "crystals were collected";
    EXPECT_GT(s["hero_health"].get<int>(), 0);
    // The reward, plus the level's chest when the hero's way crossed it (100 to 400 coins, and
    // a few seconds of opening it).
    const int reward = kills + 10 * level + 100;
    const int chest = s["coins"].get<int>() - reward;
    EXPECT_TRUE(chest == 0 || (chest >= 100 && chest <= 400)) << s.dump();
    EXPECT_GT(s["game_time"].get<double>(), 61.0);
    EXPECT_LT(s["game_time"].get<double>(), chest == 0 ? 66.0 : 72.0);

    const auto text = engine::files::ReadAllText(dataDir() / game::SaveSystem::kFileName);
    ASSERT_TRUE(text) << "savegame.json in the data folder";
    const auto save = engine::json::ParseOrdered(*text);
    ASSERT_TRUE(save && save->is_object());
    EXPECT_EQ(save->size(), 9u);
    for (const char* key : {"characterLevel", "experienceProgress", "skillPoints", "currentHealth", "dashLevel",
                            "dashSpeed", "dashCooldown", "healthRegenPerSecond", "upgradedSkills"})
        EXPECT_TRUE(save->contains(key)) << key;
    EXPECT_EQ((*save)["characterLevel"], level);

    // The store on disk, as the next launch reads it.
    Prefs::Load();
    EXPECT_EQ(Prefs::GetInt(keys::LevelCompleted(1)), 1);
    EXPECT_EQ(Prefs::GetInt(keys::MaxUnlockedLevel), 2);
    EXPECT_EQ(Prefs::GetInt(keys::LevelEverCompleted(1)), 1);
    EXPECT_EQ(Prefs::GetInt(keys::HighestCompletedLevelEver), 1);
    EXPECT_EQ(Prefs::GetInt(keys::Coins), reward + chest);
}

// Frost's spear and Scratch's claws carry the built-in player through the level as the fireball
// does; the launch names the hero, so the player's own choice is never written.
TEST_F(Level1Scenario, EachMeleeHeroPlaysLevel1ToItsEndWithoutTouchingTheStoredChoice) {
    for (const char* hero : {"frost", "scratch"}) {
        SCOPED_TRACE(hero);
        const std::string dir = (dataDir() / hero).string();
        auto parsed = app::ParseCommandLine(
            {"--headless", "--scene", "Level1", "--autoplay", "--seed", "3", "--character", hero, "--data-dir", dir});
        ASSERT_TRUE(parsed.error.empty());
        parsed.options.logLevel = engine::LogLevel::Error;
        const app::RunOutcome out = app::RunGame(parsed.options);
        ASSERT_EQ(out.exitCode, 0);
        EXPECT_EQ(out.summary["result"], "completed") << out.summary.dump();
        EXPECT_GT(out.summary["kills"].get<int>(), 0);
        const auto prefs = engine::files::ReadAllText(std::filesystem::path(dir) / Prefs::kFileName);
        ASSERT_TRUE(prefs) << "the level's coins were stored";
        EXPECT_EQ(prefs->find(keys::SelectedCharacterId), std::string::npos) << *prefs;
    }
}

}  // namespace
