// The whole story, as a player would meet it: a new run from the map through all thirteen
// levels with the built-in player (a hero that takes no damage, so the run is about the
// levels, their bosses and what is kept between them), to the end of the story and the map
// that opens afterwards.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Core.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "game/core/Core.h"
#include "game/levels/PrefsKeys.h"
#include "game/levels/SaveData.h"
#include "game/levels/SaveSystem.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Prefs;
namespace keys = game::keys;

class WholeStoryScenario : public testing_support::TestWorld {
protected:
    bool On(const std::string& scene) { return engine().Scenes().ActiveSceneName() == scene; }
    // What the save file holds now, read as the game reads it at a launch.
    std::optional<game::SaveData> Saved() {
        const auto text = engine::files::ReadAllText(game::SaveSystem::SavePath());
        if (!text) return std::nullopt;
        bool damaged = false;
        return game::SaveSystem::Read(*text, game::SaveData{}, game::SaveSystem::SavePath().string(), damaged);
    }
};

TEST_F(WholeStoryScenario, ANewRunPlaysEveryLevelToTheEndOfTheStory) {
    game::LaunchOptions options;
    options.autoplay = true;
    options.invulnerableHero = true;
    InstallGame(options);
    ASSERT_TRUE(engine().Scenes().LoadSceneImmediately("StoryMap"));

    int levelBefore = 1, coinsBefore = Prefs::GetInt(keys::Coins);
    for (int n = 1; n <= 13; ++n) {
        const std::string level = "Level" + std::to_string(n);
        ASSERT_TRUE(StepUntil([&] { return On(level); }, 60 * 30)) << "the player pressed " << level << "'s marker";
        // Every level's timer, its boss fight and the chest, with a generous margin.
        ASSERT_TRUE(StepUntil([&] { return On("StoryMap"); }, 60 * 60 * 8)) << level << " completed";
        StepFrames(2);  // the map has started

        SCOPED_TRACE(level);
        // The final level's completion opens the story anew: the map clears every level's mark.
        EXPECT_EQ(Prefs::GetInt(keys::LevelCompleted(n)), n < 13 ? 1 : 0);
        EXPECT_EQ(Prefs::GetInt(keys::LevelEverCompleted(n)), 1);
        EXPECT_EQ(Prefs::GetInt(keys::MaxUnlockedLevel), n < 13 ? n + 1 : 1);
        EXPECT_GT(Prefs::GetInt(keys::Coins), coinsBefore) << "every completion pays";
        coinsBefore = Prefs::GetInt(keys::Coins);

        // The run is carried to the next level through the save file.
        const auto saved = Saved();
        ASSERT_TRUE(saved.has_value()) << "the completion wrote the save";
        auto* store = game::PlayerStatsSingleton::Instance();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(saved->characterLevel, store->characterLevel);
        EXPECT_GE(saved->characterLevel, levelBefore) << "the run only grows";
        levelBefore = saved->characterLevel;
    }
    EXPECT_GT(levelBefore, 10) << "thirteen levels of crystals";
    // After the end the map offers the story from its first level again, with the hero kept.
    for (int n = 1; n <= 13; ++n) EXPECT_EQ(Prefs::GetInt(keys::LevelCompleted(n)), 0) << n;
    ASSERT_TRUE(Saved().has_value());
    EXPECT_EQ(Saved()->characterLevel, levelBefore) << "the character, its skills and the save stay";
}

}  // namespace
