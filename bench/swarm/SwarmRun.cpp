/*
 * Runs one measurement of the game or of its physics floor. RunSwarm builds the Arena in a scratch
 * data folder and steps it through warm-up, measured frames and separate lookup frames, while a
 * PhaseClock splits the time. RunFloor captures the crowd of such an Arena and times HordeFloor
 * alone. Both take their samples on the same CPU clock and reduce them with Summarise, so the two
 * means can be divided.
 */
#include "bench/swarm/SwarmRun.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/swarm/AllocationCounter.h"
#include "bench/swarm/CpuClock.h"
#include "bench/swarm/HordeFloor.h"
#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "game/Game.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/enemies/EnemyController.h"

namespace bench {
namespace {

using Clock = CpuClock;  // time the run spent on a core, not waiting for one
using Phase = engine::PhaseObserver::Phase;

constexpr float kFrameSeconds = 0.02f;  // one physics step per frame

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Summary {
    double mean = 0, p99 = 0, max = 0;
};

// Takes a copy because it sorts the samples; the caller's vector keeps its frame order. No samples
// give zeros.
Summary Summarise(std::vector<double> ms) {
    Summary s;
    if (ms.empty()) return s;
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms) sum += v;
    s.mean = sum / static_cast<double>(ms.size());
    // Nearest rank: 120 samples give ceil(118.8) - 1 = 118, the second largest. The early return
    // above keeps the - 1 from wrapping on an empty list.
    const size_t i = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(ms.size()))) - 1;
    s.p99 = ms[std::min(i, ms.size() - 1)];
    s.max = ms.back();
    return s;
}

// A fresh data folder for one run (the child's own), removed after it.
class ScratchDataDir {
public:
    // The process id keeps runs in different processes apart. The folder is made and set before
    // Prefs::Load, so preferences load with the fresh folder in place.
    explicit ScratchDataDir(const char* what)
        : path_(std::filesystem::temp_directory_path() / (std::string(what) + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
        engine::files::SetDataDir(path_);
        engine::Prefs::Load();
    }
    // The error_code overload is used so that a failed removal does not throw out of a destructor.
    ~ScratchDataDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

private:
    std::filesystem::path path_;
};

}  // namespace

// Reads the kernel's high-water mark of resident memory, in kB, for the whole process, so set-up
// and warm-up count too. Returns 0 when the line is not found.
long PeakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

SwarmResult RunSwarm(const SwarmOptions& options) {
    SwarmResult result;
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    engine::RunStatus::Reset();
    // Declared outside the engine's block, so the folder still exists while the engine is
    // destroyed.
    ScratchDataDir dataDir("swarm-bench");
    engine::Random::InitState(options.seed);

    if (options.window) {
        std::string error;
        if (!engine::render::Window::Open("Swarmbound swarm bench", 1280, 720, error)) return result;
    }
    {
        engine::Engine engine;
        engine::render::RenderSystem* renderer =
            options.window ? &engine.GetOrCreateSystem<engine::render::RenderSystem>() : nullptr;
        engine.GetOrCreateSystem<engine::input::InputSystem>();
        engine.GetOrCreateSystem<engine::audio::AudioSystem>();
        game::LaunchOptions launch;
        launch.headless = !options.window;
        launch.autoplay = true;
        launch.enemies = options.enemies;
        launch.hordeLoadout = options.lateRun;
        game::InstallGame(engine, launch);
        // The horde Arena: full before the first frame, the hero unkillable.
        engine.Scenes().LoadSceneImmediately("Arena");
        engine::PhysicsWorld& physics = engine::PhysicsWorld::Get();

        PhaseClock clock;
        engine::Engine::SetPhaseObserver(&clock);
        std::vector<game::EnemyController*> enemies;
        auto countEnemies = [&] {
            engine.FindObjectsOfType(enemies);
            return static_cast<int>(enemies.size());
        };
        // One frame; returns whether it ran a physics step (the level-up menu holds none).
        auto frame = [&](double* updateMs, double* renderMs, double* presentMs) {
            if (options.window) engine::render::Window::PollEvents();
            const long steps = physics.StepCount();
            const double renderBefore = clock.CpuSeconds(Phase::Render);
            const Clock::time_point t0 = Clock::now();
            engine.Step(kFrameSeconds);
            const Clock::time_point t1 = Clock::now();
            // The clock's figure is a running sum, so one frame's rendering is the difference
            // across the step. It happens inside Step and is taken off below: a 9 ms step with 2.5
            // ms of rendering gives 6.5 ms of update.
            const double render = (clock.CpuSeconds(Phase::Render) - renderBefore) * 1000;
            if (updateMs) *updateMs = Ms(t1 - t0) - render;
            if (renderMs) *renderMs = render;
            if (options.window) {
                engine::render::Window::Present();
                if (presentMs) *presentMs = Ms(Clock::now() - t1);
            }
            // A requested stop also returns false, so the measuring loop counts such a frame as a
            // menu frame.
            if (engine::RunStatus::StopRequested()) return false;
            return physics.StepCount() > steps;
        };

        // Let the crowd settle around the hero.
        for (int i = 0; i < options.warmUpFrames; ++i) frame(nullptr, nullptr, nullptr);

        result.enemiesMeasured = countEnemies();
        std::vector<double> update, render, present;
        // Reserved, so the benchmark's own bookkeeping stays out of the allocation count.
        update.reserve(static_cast<size_t>(options.measuredFrames));
        render.reserve(static_cast<size_t>(options.measuredFrames));
        present.reserve(static_cast<size_t>(options.measuredFrames));
        // Drops the phase times of the warm-up. Called between frames, when no phase is open.
        clock.Reset();
        const std::uint64_t allocationsBefore = AllocationCount();
        TraceAllocations(options.traceAllocations);
        // The menu frames are few; the limit only guards against a menu that never closes.
        const int limit = options.measuredFrames * 4;
        // Ends at the wanted number of samples or at the limit: for 120 measured frames at most
        // 480 are run, menu frames included.
        for (int i = 0; i < limit && static_cast<int>(update.size()) < options.measuredFrames; ++i) {
            double u = 0, r = 0, p = 0;
            const std::uint64_t allocationsThen = AllocationCount();
            if (!frame(&u, &r, &p)) {
                ++result.menuFrames;
                continue;
            }
            // Compared before the samples are stored, and only for frames that ran a physics step.
            // The total below spans the whole loop, so it also holds what menu frames allocated.
            if (AllocationCount() != allocationsThen) ++result.allocatingFrames;
            update.push_back(u);
            render.push_back(r);
            present.push_back(p);
        }
        TraceAllocations(false);
        if (!update.empty())
            result.allocationsPerFrame = static_cast<double>(AllocationCount() - allocationsBefore) / static_cast<double>(update.size());
        // Shares of update + physics over every measured frame (menu frames add little).
        double total = 0;
        // Rendering is left out of both the total and the shares: 3 s in Box2DStep, 6 s in other
        // phases and 1 s in Render give Box2DStep 3 / 9, not 3 / 10.
        for (int p = 0; p < PhaseClock::kPhases; ++p)
            if (p != static_cast<int>(Phase::Render)) total += clock.Seconds()[static_cast<size_t>(p)];
        for (int p = 0; p < PhaseClock::kPhases; ++p)
            result.phaseShare[p] = total > 0 && p != static_cast<int>(Phase::Render) ? clock.Seconds()[static_cast<size_t>(p)] / total : 0;

        // Must be read before the Reset below, which clears the CPU times as well.
        if (!update.empty()) result.box2dMs = clock.CpuSeconds(Phase::Box2DStep) * 1000 / static_cast<double>(update.size());
        clock.Reset();
        // Switched between frames, so a lookup's Begin and End see the same setting. These extra
        // frames give only the lookup share; the cost of the added clock reads stays out of the
        // frame times above.
        clock.timeLookups = true;
        for (int i = 0; i < options.lookupFrames; ++i) frame(nullptr, nullptr, nullptr);
        double lookupTotal = 0;
        for (int p = 0; p < PhaseClock::kPhases; ++p)
            if (p != static_cast<int>(Phase::Render)) lookupTotal += clock.Seconds()[static_cast<size_t>(p)];
        result.lookupShare = lookupTotal > 0 ? clock.Seconds(Phase::Lookup) / lookupTotal : 0;
        // The clock is declared after the engine and so destroyed before it; the observer is
        // cleared first, or engine teardown could call a dead object.
        engine::Engine::SetPhaseObserver(nullptr);

        const Summary u = Summarise(update);
        result.meanMs = u.mean;
        result.p99Ms = u.p99;
        result.maxMs = u.max;
        if (options.window) {
            const Summary r = Summarise(render);
            result.renderMeanMs = r.mean;
            result.renderP99Ms = r.p99;
            result.presentMeanMs = Summarise(present).mean;
            result.spritesDrawn = renderer ? renderer->LastFrame().sprites : 0;
            result.spritesCulled = renderer ? renderer->LastFrame().culled : 0;
            result.batches = renderer ? renderer->LastFrame().batches : 0;
        }
        // Counted after the lookup frames, so this and the crystals, kills and level below cover
        // more than the measured frames.
        result.enemiesEnd = countEnemies();
        result.crystalsEnd = static_cast<int>(engine.FindGameObjectsWithTag("Crystal").size());
        if (const auto* stats = game::PlayerStatsSingleton::Instance()) {
            result.kills = stats->enemiesDestroyed;
            result.characterLevel = stats->characterLevel;
        }
        result.peakKb = PeakResidentKb();
        // One measured frame is enough; a run that saw only menu frames reports failure.
        result.ok = !update.empty();
    }
    // The engine's block has ended, so the engine is destroyed while the window is still open.
    if (options.window) engine::render::Window::Close();
    return result;
}

FloorResult RunFloor(int enemies, int warmUpFrames, int frames, unsigned seed) {
    FloorResult result;
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    HordeCrowd crowd;
    {
        // The scope removes the data folder before timing starts; the floor needs only the copied
        // crowd.
        ScratchDataDir dataDir("swarm-floor");
        crowd = CaptureHorde(enemies, seed);
    }
    HordeFloor floor(crowd);
    for (int i = 0; i < warmUpFrames; ++i) floor.Step();
    std::vector<double> ms;
    ms.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const Clock::time_point t0 = Clock::now();
        floor.Step();
        ms.push_back(Ms(Clock::now() - t0));
    }
    const Summary s = Summarise(ms);
    result.meanMs = s.mean;
    result.p99Ms = s.p99;
    result.maxMs = s.max;
    result.contacts = floor.ContactCount();
    // The peak includes the Arena built for the capture, as it ran in this same process.
    result.peakKb = PeakResidentKb();
    result.ok = true;
    return result;
}

}  // namespace bench
