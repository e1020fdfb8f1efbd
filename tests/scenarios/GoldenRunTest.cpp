// A minute of the Arena with the built-in player and a fixed seed must play exactly as it did
// when the fingerprint below was recorded. When a change alters the game on purpose, record the
// new value in the same commit and say in its message why the game now plays differently.
#include <gtest/gtest.h>

#include <string>

#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr const char* kRecordedFingerprint = "bdd08d3e9f016840";

class GoldenRun : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        DropEngine();  // the runner builds its own engine
    }
    std::string Play() {
        auto parsed = app::ParseCommandLine({"--headless", "--scene", "Arena", "--autoplay", "--seed", "5",
                                             "--seconds", "60", "--data-dir", dataDir().string()});
        EXPECT_TRUE(parsed.error.empty());
        parsed.options.logLevel = engine::LogLevel::Error;
        const app::RunOutcome out = app::RunGame(parsed.options);
        EXPECT_EQ(out.exitCode, 0);
        // A hero who lives through the minute keeps the whole minute in the fingerprint.
        EXPECT_EQ(out.summary["result"].get<std::string>(), "running") << out.summary.dump();
        return out.summary["world_hash"].get<std::string>();
    }
};

TEST_F(GoldenRun, SeededArenaMinuteMatchesTheRecordedWorld) {
    const std::string first = Play();
    EXPECT_EQ(first, kRecordedFingerprint) << "the seeded Arena minute now plays differently";
    std::filesystem::remove_all(dataDir());
    std::filesystem::create_directories(dataDir());
    EXPECT_EQ(Play(), first) << "two runs in one process differ: state leaks between engines";
}

}  // namespace
