#include "app/GameRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/core/Core.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "game/EnemyCensus.h"
#include "game/Game.h"
#include "game/meta/AdsSetup.h"

namespace app {
namespace {

// Headless runs without --frames or --seconds end by themselves; this bounds a run that
// never would (a menu nobody presses), in game seconds.
constexpr double kHeadlessSafetyLimit = 6 * 3600;
// A headless run without the autoplay player has nobody to answer a pause (a level-up menu,
// a hint): after this many frames at time scale 0 it stops instead of waiting forever.
constexpr long kHeadlessUnansweredPauseFrames = 600;

struct FrameStats {
    std::vector<double> ms;
    engine::OrderedJson ToJson() const {
        engine::OrderedJson j;
        if (ms.empty()) {
            j["mean"] = j["p50"] = j["p99"] = j["max"] = nullptr;
            return j;
        }
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        double sum = 0;
        for (double v : sorted) sum += v;
        auto pct = [&](double p) {
            size_t i = static_cast<size_t>(std::ceil(p * static_cast<double>(sorted.size()))) - 1;
            return sorted[std::min(i, sorted.size() - 1)];
        };
        auto round3 = [](double v) { return std::round(v * 1000) / 1000; };
        j["mean"] = round3(sum / static_cast<double>(sorted.size()));
        j["p50"] = round3(pct(0.50));
        j["p99"] = round3(pct(0.99));
        j["max"] = round3(sorted.back());
        return j;
    }
};

// The renderer draws bodies where interpolation puts them, and outlines colliders in the
// debug view. The two modules do not know each other; the game binary joins them.
void ConnectRenderingToPhysics(engine::render::RenderSystem& render) {
    render.AddBeforeWorld([] {
        if (auto* physics = engine::Engine::Instance()->FindSystem<engine::PhysicsWorld>()) physics->ApplyInterpolation();
    });
    render.AddDebugDrawer([](engine::render::DebugDraw& draw) {
        auto* physics = engine::Engine::Instance()->FindSystem<engine::PhysicsWorld>();
        if (!physics) return;
        physics->VisitShapes([&draw](const engine::DebugShape2D& s) {
            const engine::Color colour = s.isTrigger ? engine::Color{1, 0.8f, 0.2f, 1}
                                         : s.bodyType == engine::BodyType2D::Static ? engine::Color{0.6f, 0.6f, 0.6f, 1}
                                         : s.awake ? engine::Color{0.3f, 1, 0.4f, 1}
                                                   : engine::Color{0.3f, 0.5f, 1, 1};
            switch (s.kind) {
                case engine::DebugShape2D::Kind::Circle: draw.Circle(s.center, s.radius, colour); break;
                case engine::DebugShape2D::Kind::Polygon: draw.Polygon({s.points, static_cast<size_t>(s.count)}, colour); break;
                case engine::DebugShape2D::Kind::Segment: draw.Line(s.points[0], s.points[1], colour); break;
            }
        });
    });
}

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

}  // namespace

RunOutcome RunGame(const Options& options) {
    RunOutcome out;
    engine::Log::SetStderrLevel(options.logLevel);
    engine::RunStatus::Reset();
    engine::files::SetDataDir(options.dataDir.empty() ? engine::files::DefaultDataDir() : std::filesystem::path(options.dataDir));
    engine::Prefs::Load();
    engine::Random::InitState(options.seed);

    if (!options.headless) {
        std::string error;
        if (!HasDisplay() || !engine::render::Window::Open("Swarmbound", options.windowWidth, options.windowHeight, error)) {
            out.exitCode = 1;
            out.error = "swarmbound: no display to open a window on" + (error.empty() ? "" : " (" + error + ")") +
                        ".\nRun with --headless, or under a virtual display: xvfb-run -a swarmbound ...";
            return out;
        }
    }

    engine::Engine engine;
    // The world is drawn before anything the game adds later (the UI draws over it).
    if (!options.headless) ConnectRenderingToPhysics(engine.GetOrCreateSystem<engine::render::RenderSystem>());
    // Input and audio come up at start-up; in a window they attach to it and open the sound
    // device (or warn once and stay silent), headless they run their silent twins.
    engine.GetOrCreateSystem<engine::input::InputSystem>();
    engine.GetOrCreateSystem<engine::audio::AudioSystem>();
    // Nobody sees a headless run's background videos: they are checked for, never decoded.
    if (options.headless) engine::VideoPlayer::SetDecodingEnabled(false);
    game::LaunchOptions launch;
    launch.headless = options.headless;
    launch.autoplay = options.autoplay;
    launch.ads = options.ads;
    launch.enemies = options.enemies;
    launch.character = options.character;
    launch.invulnerableHero = options.invulnerable;
    launch.skills = options.skills;
    launch.place = options.place;
    launch.show = options.show;
    game::InstallGame(engine, launch);
    game::InstallAds(engine, options.ads);

    if (engine.Scenes().IndexOf(options.scene) < 0) {
        std::string names;
        for (const std::string& n : engine.Scenes().Names()) names += "  " + n + "\n";
        out.exitCode = 2;
        out.error = "swarmbound: unknown scene '" + options.scene + "'. Scenes:\n" + names;
        if (!options.headless) engine::render::Window::Close();
        return out;
    }
    engine.Scenes().LoadSceneImmediately(options.scene);
    const int startLoads = engine.Scenes().ScenesLoaded();
    // Attempts at the start scene (a retry from the death screen reloads it) and when the hero
    // first fell, for the balance figures: how long a hero lasts, and how often it takes a retry.
    int attempts = 1;
    int loadsSeen = startLoads;
    double firstDeathAt = -1;

    const bool limited = options.frames || options.seconds;
    const double headlessDt = options.fixedDt.value_or(1.0 / 60.0);
    FrameStats stats;
    game::EnemyCensus census;
    long frames = 0;
    long pausedFrames = 0;
    auto last = std::chrono::steady_clock::now();
    auto stopsNow = [&] {
        if (options.frames && frames >= *options.frames) return true;
        if (options.seconds && engine::Time::timeAsDouble() + 1e-9 >= *options.seconds) return true;
        return engine::RunStatus::StopRequested();
    };
    bool screenshotTaken = false;
    int keptPeak = 0;
    // Without vsync (a software renderer) a window run would spin; hold it near 60 frames a second.
    const bool capFrames = !options.headless && !engine::render::Window::VSync();
    constexpr auto kFrameCap = std::chrono::microseconds(16667);
    auto frameStart = std::chrono::steady_clock::now();
    for (;;) {
        if (stopsNow()) break;
        if (options.headless && !options.autoplay) {
            pausedFrames = engine::Time::timeScale() == 0 ? pausedFrames + 1 : 0;
            if (pausedFrames > kHeadlessUnansweredPauseFrames) {
                engine::Log::Warning("The game waits for a player (paused) and nobody plays a headless run; stopping");
                break;
            }
        }
        if (!limited && options.headless) {
            // A headless run ends when the start scene is left (a retry reloads it, which is
            // not leaving) or the hero dies with nobody to answer the death screen.
            if (engine.Scenes().ScenesLoaded() > startLoads && engine.Scenes().ActiveSceneName() != options.scene) break;
            if (!options.autoplay && engine::RunStatus::Result() == "died") break;
            if (engine::Time::timeAsDouble() > kHeadlessSafetyLimit) break;
        }
        double dt = headlessDt;
        if (!options.headless) {
            if (!engine::render::Window::PollEvents()) {
                engine::RunStatus::SetResult("quit");
                break;
            }
            auto now = std::chrono::steady_clock::now();
            dt = options.fixedDt.value_or(std::chrono::duration<double>(now - last).count());
            last = now;
        }
        auto t0 = std::chrono::steady_clock::now();
        engine.Step(static_cast<float>(dt));
        auto t1 = std::chrono::steady_clock::now();
        stats.ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        census.Sample();
        ++frames;
        if (engine.Scenes().ScenesLoaded() != loadsSeen) {
            loadsSeen = engine.Scenes().ScenesLoaded();
            if (engine.Scenes().ActiveSceneName() == options.scene) ++attempts;
        }
        if (firstDeathAt < 0 && engine::RunStatus::Result() == "died") firstDeathAt = engine::Time::timeAsDouble();
        if (!options.headless) {
            // The back buffer is only sure to hold the frame before it is presented.
            if (options.screenshotBusiest) {
                // Every new high of insects alive replaces the kept frame; the first frame too,
                // so a run that never meets an insect still writes its picture.
                if (frames == 1 || census.Peak() > keptPeak) engine::render::Window::KeepFrame();
                keptPeak = census.Peak();
            } else if (!options.screenshot.empty() && stopsNow()) {
                engine::render::Window::SaveScreenshot(options.screenshot);
                screenshotTaken = true;
            }
            engine::render::Window::Present();
            if (capFrames) {
                std::this_thread::sleep_until(frameStart + kFrameCap);
                frameStart = std::chrono::steady_clock::now();
            }
        }
    }

    if (!options.headless) {
        if (options.screenshotBusiest) engine::render::Window::SaveKeptFrame(options.screenshot);
        else if (!options.screenshot.empty() && !screenshotTaken) engine::render::Window::SaveScreenshot(options.screenshot);
        engine::render::Window::Close();
    }
    engine::Prefs::Save();

    engine::OrderedJson& s = out.summary;
    s["scene"] = options.scene;
    s["frames"] = frames;
    s["game_time"] = std::round(engine::Time::timeAsDouble() * 1000) / 1000;
    s["result"] = engine::RunStatus::Result();
    game::FillRunSummary(s);
    census.Fill(s);
    s["attempts"] = attempts;
    if (firstDeathAt >= 0) s["first_death_at"] = std::round(firstDeathAt * 1000) / 1000;
    else s["first_death_at"] = nullptr;
    s["seed"] = options.seed;
    s["frame_ms"] = stats.ToJson();
    return out;
}

}  // namespace app
