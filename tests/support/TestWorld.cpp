/*
 * Gives a test its own engine over an empty data folder and takes both away afterwards. SetUp
 * points file access at the folder before it loads preferences and builds the engine. The step
 * helpers drive that engine, and Restart replaces it while the folder stays.
 */
#include "tests/support/TestWorld.h"

#include <atomic>
#include <random>
#include <string>
#include <unistd.h>

#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "game/Game.h"

namespace testing_support {

void TestWorld::SetUp() {
    static std::atomic<int> counter{0};
    dataDir_ = std::filesystem::temp_directory_path() /
               ("swarmbound-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    engine::files::SetDataDir(dataDir_);
    engine::files::InjectWriteFaultForTests(-1);
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    engine::RunStatus::Reset();
    engine::Prefs::Load();
    engine::Random::InitState(12345);
    log_ = std::make_unique<engine::LogCapture>();
    engine_ = std::make_unique<engine::Engine>();
    game::SetLaunch({});
}

void TestWorld::TearDown() {
    engine_.reset();
    log_.reset();
    engine::Prefs::DeleteAll();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void TestWorld::InstallGame(const game::LaunchOptions& options) { game::InstallGame(*engine_, options); }

void TestWorld::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine_->Step(dt);
}

void TestWorld::StepSeconds(float seconds, float dt) {
    // The microsecond taken off keeps a sum of frame times that rounds just short of the target
    // from costing one more frame.
    const double end = engine::Time::timeAsDouble() + seconds - 1e-6;
    int guard = 0;
    while (engine::Time::timeAsDouble() < end && guard++ < 10000000) engine_->Step(dt);
}

void TestWorld::Restart() {
    // Resetting first matters: the assignment below alone would build the new engine while the old
    // one still lived.
    engine_.reset();
    engine::Prefs::Load();
    engine_ = std::make_unique<engine::Engine>();
}

}  // namespace testing_support
