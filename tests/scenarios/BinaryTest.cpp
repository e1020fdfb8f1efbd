// The binary's command line and its run summary.
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(CommandLineTest, BadInputIsRefusedWithAClearMessage) {
    // One command line, without the program's name, and the exact error text it must produce.
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "missing value for --frames"},
        {{"--frames", "ten"}, "--frames needs a whole number, got 'ten'"},
        {{"--seconds", "-1"}, "--seconds needs a number of seconds, got '-1'"},
        {{"--log-level", "loud"}, "--log-level must be error|warning|info|debug, got 'loud'"},
        {{"--ads", "maybe"}, "--ads must be ready|not-ready|not-loaded|fail|close, got 'maybe'"},
        {{"--fixed-dt", "0"}, "--fixed-dt needs seconds in (0, 1], got '0'"},
        {{"--character", "nobody"}, "--character must be a character id, got 'nobody'"},
        {{"--character"}, "missing value for --character"},
        {{"--window", "1280"}, "--window needs WIDTHxHEIGHT in pixels (each 64..8192), got '1280'"},
        {{"--window", "0x720"}, "--window needs WIDTHxHEIGHT in pixels (each 64..8192), got '0x720'"},
        {{"--window", "2400x1080px"}, "--window needs WIDTHxHEIGHT in pixels (each 64..8192), got '2400x1080px'"},
        {{"--show", "shop"}, "--show must be options|treasure|levelup|pause|death|chest, got 'shop'"},
    };
    // The whole message is compared, so a change of wording fails too. The window cases cover a
    // missing height, a width below 64 and extra text after valid numbers.
    for (const Case& c : cases) EXPECT_EQ(app::ParseCommandLine(c.args).error, c.error);

    // Values that look like numbers but are none the game can use, a value forgotten before
    // the next option, and empty values: each is refused (main exits with status 2).
    const Case unusable[] = {
        {{"--seconds", "nan"}, "--seconds needs a number of seconds, got 'nan'"},
        {{"--seconds", "inf"}, "--seconds needs a number of seconds, got 'inf'"},
        {{"--seconds", "1e-300"}, "--seconds 1e-300 is shorter than the shortest time the game counts (0.000001 s)"},
        {{"--fixed-dt", "nan"}, "--fixed-dt needs seconds in (0, 1], got 'nan'"},
        {{"--fixed-dt", "-inf"}, "--fixed-dt needs seconds in (0, 1], got '-inf'"},
        {{"--fixed-dt", "1e-300"}, "--fixed-dt 1e-300 is shorter than the shortest time the game counts (0.000001 s)"},
        {{"--fixed-dt", " 0.02"}, "--fixed-dt needs seconds in (0, 1], got ' 0.02'"},
        {{"--data-dir", "--autoplay"}, "missing value for --data-dir (found the option '--autoplay' instead)"},
        {{"--scene", "--headless", "Arena"}, "missing value for --scene (found the option '--headless' instead)"},
        {{"--data-dir", ""}, "empty value for --data-dir"},
        {{"--frames", "99999999999999999999"}, "--frames needs a whole number, got '99999999999999999999'"},
        {{"--busiest"}, "--busiest chooses the frame of --screenshot FILE; give both"},
    };
    // Each of these could slip past a simple number or presence check. 1e-300 is above zero but
    // under the smallest step of 0.000001, and twenty nines overflow a 64-bit integer. An option
    // standing where a value belongs is named in the message and not taken as the value, while
    // "-inf", like "-1" above, still counts as a value and fails as a number.
    for (const Case& c : unusable) EXPECT_EQ(app::ParseCommandLine(c.args).error, c.error);

    auto ok = app::ParseCommandLine({"--headless", "--scene", "Arena", "--frames", "30", "--seed", "7",
                                     "--fixed-dt", "0.02", "--log-level", "debug", "--autoplay"});
    EXPECT_TRUE(ok.error.empty());
    EXPECT_TRUE(ok.options.headless);
    EXPECT_EQ(ok.options.scene, "Arena");
    EXPECT_EQ(*ok.options.frames, 30);
    EXPECT_EQ(ok.options.seed, 7u);
    EXPECT_EQ(ok.options.logLevel, engine::LogLevel::Debug);
    EXPECT_EQ(app::ParseCommandLine({"--character", "scratch"}).options.character, "scratch");
    // No --window was given, so these are the default sizes.
    EXPECT_EQ(ok.options.windowWidth, 1280);
    EXPECT_EQ(ok.options.windowHeight, 720);

    // Height may exceed width; only the range of each side matters.
    auto portrait = app::ParseCommandLine({"--window", "1080x2400"});
    EXPECT_TRUE(portrait.error.empty());
    EXPECT_EQ(portrait.options.windowWidth, 1080);
    EXPECT_EQ(portrait.options.windowHeight, 2400);
}

// Runs the whole game through its command line, the way main would, but inside the test process
// and on the fixture's data folder.
class BinaryRunTest : public testing_support::TestWorld {
protected:
    // Takes the arguments by value so that it can append the data folder, which keeps a run's
    // saves within the test.
    app::RunOutcome Run(std::vector<std::string> args) {
        args.push_back("--data-dir");
        args.push_back(dataDir().string());
        auto parsed = app::ParseCommandLine(args);
        EXPECT_TRUE(parsed.error.empty());
        // Set after parsing, so it also overrides a --log-level among the arguments.
        parsed.options.logLevel = engine::LogLevel::Error;
        return app::RunGame(parsed.options);
    }
    void SetUp() override {
        // The base set-up has to come first, as there is no engine to drop before it; the data
        // folder stays usable afterwards.
        TestWorld::SetUp();
        // The runner builds its own engine; the fixture's must not exist at the same time.
        DropEngine();
    }
};

TEST_F(BinaryRunTest, HeadlessRunPrintsItsSummary) {
    auto out = Run({"--headless", "--scene", "MainMenu", "--frames", "30"});
    EXPECT_EQ(out.exitCode, 0);
    EXPECT_EQ(out.summary["scene"], "MainMenu");
    EXPECT_EQ(out.summary["frames"], 30);
    // Thirty frames making 0.5 s means 1/60 s a frame when no --fixed-dt is given. The frame limit
    // ended the run, not the game, so the result is still "running".
    EXPECT_DOUBLE_EQ(out.summary["game_time"].get<double>(), 0.5);
    EXPECT_EQ(out.summary["result"], "running");
    EXPECT_TRUE(out.summary["frame_ms"].contains("p99"));
}

TEST_F(BinaryRunTest, UnknownSceneListsTheScenes) {
    auto out = Run({"--headless", "--scene", "NoSuchScene"});
    // The same status as a bad command line, although the arguments parse well: the name is only
    // refused once the game is asked for the scene. The error lists the known scenes, and Level13
    // stands for that list.
    EXPECT_EQ(out.exitCode, 2);
    EXPECT_NE(out.error.find("unknown scene 'NoSuchScene'"), std::string::npos);
    EXPECT_NE(out.error.find("Level13"), std::string::npos);
}

TEST_F(BinaryRunTest, HeadlessRunWithNobodyToAnswerAPauseStops) {
    // Level1 opens with its hint, which pauses the game until a player closes it.
    auto out = Run({"--headless", "--scene", "Level1", "--seconds", "30"});
    EXPECT_EQ(out.exitCode, 0);
    EXPECT_EQ(out.summary["result"], "running");
    // Game time stands still in a pause, so waiting for 30 s of it would never end. The run has to
    // notice this and stop early, which counts as a normal exit and not as a failure.
    EXPECT_LT(out.summary["game_time"].get<double>(), 1.0);
    // Thirty seconds at 60 frames each would be 1800 frames, so staying under 1000 shows that the
    // run gave up well before that.
    EXPECT_LT(out.summary["frames"].get<long>(), 1000);
}

TEST_F(BinaryRunTest, SameSeedSameSummaryApartFromTiming) {
    // Works on a copy, so the outcome keeps its timings. The frame times depend on the machine and
    // differ from run to run; everything else is compared as text, including the order of the
    // keys.
    auto strip = [](engine::OrderedJson j) {
        j.erase("frame_ms");
        return j.dump();
    };
    auto a = Run({"--headless", "--scene", "Arena", "--frames", "120", "--seed", "3"});
    // The second run starts on the data folder the first one left behind, so anything saved there
    // must not show in the summary either.
    auto b = Run({"--headless", "--scene", "Arena", "--frames", "120", "--seed", "3"});
    EXPECT_EQ(strip(a.summary), strip(b.summary));
}

}  // namespace
