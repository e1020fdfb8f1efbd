// The swarm benchmark: what one frame of the Arena costs with N ground enemies, next to
// what bare Box2D costs for the arena physics workload of the same N.
//
//   swarm_bench_swarm [--sizes 250,500,1000,2000,4000,8000] [--frames F] [--warmup W]
//                     [--seed S] [--window] [--only game|floor] [--late-run] [--trace-allocs]
//                     [--closed-in]
//
// The measured frames start after 100 warm-up frames (2 s): the crowd is still on its way to
// the hero, spread over the field. --closed-in measures 30 s into the fight instead, when the
// crowd has closed in and presses on the hero (at 4000 the slowest insects from the far corners
// are only just arriving): the late-run frame a player feels. The floor warms up as long.
//
// --trace-allocs writes the call stack of every allocation in the measured frames to stderr
// (addresses as binary(+offset), for addr2line -f -C -e <binary>).
//
// --late-run gives the hero the horde Arena's late-run skills (it kills dozens a second, so
// pools, effects and crystals are busy); without it the hero starts bare and the frame is the
// crowd's.
//
// Each size runs twice, each time in a child process of its own (so peak memory is per run):
// the floor, then the game. --window draws the game into a window (run it under xvfb-run)
// and adds the cost of rendering. The output ends with one line per size:
//   N=2000 mean_ms=... p99_ms=... floor_ms=... ratio=...
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "bench/swarm/SwarmRun.h"

namespace {

using bench::FloorResult;
using bench::SwarmResult;
using Phase = engine::PhaseObserver::Phase;

// Runs fn in a child process and returns what it wrote back; a crashed child gives a
// default result (ok = false).
template <typename Result, typename Fn>
Result InChild(Fn fn) {
    int fds[2];
    if (pipe(fds) != 0) return Result{};
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const Result r = fn();
        const char* p = reinterpret_cast<const char*>(&r);
        size_t left = sizeof r;
        while (left > 0) {
            const ssize_t n = write(fds[1], p, left);
            if (n <= 0) break;
            p += n;
            left -= static_cast<size_t>(n);
        }
        close(fds[1]);
        std::fflush(stdout);
        _exit(0);
    }
    close(fds[1]);
    Result r{};
    char* p = reinterpret_cast<char*>(&r);
    size_t got = 0;
    while (got < sizeof r) {
        const ssize_t n = read(fds[0], p + got, sizeof r - got);
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (got != sizeof r) return Result{};
    return r;
}

// Long enough for the insects farthest from the hero to reach it in the largest field.
constexpr int kClosedInWarmUp = 1500;

// Fewer frames where one frame costs a lot; enough for a p99 everywhere.
int DefaultFrames(int n) { return n <= 1000 ? 300 : n <= 2000 ? 200 : n <= 4000 ? 120 : 100; }

double Share(const SwarmResult& r, std::initializer_list<Phase> phases) {
    double s = 0;
    for (Phase p : phases) s += r.phaseShare[static_cast<int>(p)];
    return s * 100;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes = {250, 500, 1000, 2000, 4000, 8000};
    int frames = 0, warmUp = 100;
    bool warmUpGiven = false, closedIn = false;
    unsigned seed = 1;
    bool window = false, lateRun = false, traceAllocations = false;
    std::string only;  // "game" or "floor": the other run is skipped (for profiling)
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--sizes") {
            sizes.clear();
            std::stringstream list(value());
            for (std::string item; std::getline(list, item, ',');) sizes.push_back(std::atoi(item.c_str()));
        } else if (a == "--frames") {
            frames = std::atoi(value().c_str());
        } else if (a == "--warmup") {
            warmUp = std::atoi(value().c_str());
            warmUpGiven = true;
        } else if (a == "--closed-in") {
            closedIn = true;
        } else if (a == "--seed") {
            seed = static_cast<unsigned>(std::atoi(value().c_str()));
        } else if (a == "--only") {
            only = value();
        } else if (a == "--window") {
            window = true;
        } else if (a == "--late-run") {
            lateRun = true;
        } else if (a == "--trace-allocs") {
            traceAllocations = true;
        } else {
            std::fprintf(stderr, "usage: %s [--sizes a,b,...] [--frames F] [--warmup W] [--seed S] [--window] [--only game|floor] [--late-run] [--trace-allocs] [--closed-in]\n", argv[0]);
            return 2;
        }
    }

    if (closedIn && !warmUpGiven) warmUp = kClosedInWarmUp;

    struct Row {
        int n;
        FloorResult floor;
        SwarmResult game;
    };
    std::vector<Row> rows;
    std::printf("frames of 0.02 s (one physics step each), measured after %d warm-up frames (%.0f s); times in ms of "
                "update + physics\n", warmUp, warmUp * 0.02);
    std::printf("%6s %6s %5s %8s %8s %8s %6s %6s %6s %6s %6s %7s %8s %8s %6s %8s %6s", "N", "alive", "menu", "mean",
                "p99", "max", "phys%", "b2d%", "behv%", "look%", "other%", "MB", "floor", "fl_p99", "ratio", "b2d_ms", "/b2d");
    std::printf(" %6s %4s %5s %7s %6s", "kills", "lvl", "crys", "allocs", "a_frm");
    if (window) std::printf(" %8s %8s %8s %7s %7s", "render", "rnd_p99", "present", "drawn", "culled");
    std::printf("\n");
    for (int n : sizes) {
        const int f = frames > 0 ? frames : DefaultFrames(n);
        Row row{n, {}, {}};
        row.floor.ok = only == "game";  // a skipped run reads as zeros
        if (only != "game") row.floor = InChild<FloorResult>([&] { return bench::RunFloor(n, warmUp, f, seed); });
        bench::SwarmOptions options;
        options.enemies = n;
        options.traceAllocations = traceAllocations;
        options.measuredFrames = f;
        options.warmUpFrames = warmUp;
        options.lookupFrames = std::max(20, f / 3);
        options.window = window;
        options.lateRun = lateRun;
        options.seed = seed;
        row.game.ok = only == "floor";
        if (only != "floor") row.game = InChild<SwarmResult>([&] { return bench::RunSwarm(options); });
        const SwarmResult& g = row.game;
        if (!g.ok || !row.floor.ok) {
            std::printf("%6d  failed (game %s, floor %s)\n", n, g.ok ? "ok" : "failed", row.floor.ok ? "ok" : "failed");
            rows.push_back(row);
            continue;
        }
        const double physics = Share(g, {Phase::Physics, Phase::Box2DStep});
        const double box2d = Share(g, {Phase::Box2DStep});
        const double behaviours =
            Share(g, {Phase::Systems, Phase::Starts, Phase::FixedUpdate, Phase::Update, Phase::Routines, Phase::LateUpdate});
        const double lookups = g.lookupShare * 100;
        const double other = Share(g, {Phase::EndOfFrame});
        std::printf("%6d %6d %5d %8.3f %8.3f %8.3f %6.1f %6.1f %6.1f %6.1f %6.1f %7.1f %8.3f %8.3f %6.2f %8.3f %6.2f", n,
                    g.enemiesMeasured, g.menuFrames, g.meanMs, g.p99Ms, g.maxMs, physics, box2d, behaviours, lookups,
                    other, static_cast<double>(g.peakKb) / 1024.0, row.floor.meanMs, row.floor.p99Ms,
                    row.floor.meanMs > 0 ? g.meanMs / row.floor.meanMs : 0.0, g.box2dMs, g.box2dMs > 0 ? g.meanMs / g.box2dMs : 0.0);
        std::printf(" %6d %4d %5d %7.1f %6d", g.kills, g.characterLevel, g.crystalsEnd, g.allocationsPerFrame,
                    g.allocatingFrames);
        if (window)
            std::printf(" %8.3f %8.3f %8.3f %7d %7d", g.renderMeanMs, g.renderP99Ms, g.presentMeanMs, g.spritesDrawn,
                        g.spritesCulled);
        std::printf("\n");
        std::fflush(stdout);
        rows.push_back(row);
    }
    std::printf("\nfloor: bare Box2D, the same insects in the same field (Box2D defaults); ratio: mean / floor.\n"
                "b2d%%, b2d_ms: Box2D's own step inside the game's frames; /b2d: mean / b2d_ms, what the\n"
                "engine and the game add to the physics of the very same world.\n"
                "phys%%: physics step and contact callbacks; behv%%: input, autoplay, Start, FixedUpdate, Update,\n"
                "routines, timers, LateUpdate (lookups timed inside them); look%%: tag, type lookups, from\n"
                "separate frames with lookups timed; other%%: end of frame (destroys, list upkeep).\n"
                "alive: enemies at the start of the measured frames; menu: level-up frames skipped;\n"
                "kills, lvl, crys: the hero's kills and level, crystals on the ground at the end;\n"
                "allocs: operator new calls per measured frame; a_frm: measured frames that allocated.\n\n");
    for (const Row& r : rows) {
        if (!r.game.ok || !r.floor.ok) continue;
        std::printf("N=%d mean_ms=%.3f p99_ms=%.3f floor_ms=%.3f ratio=%.2f\n", r.n, r.game.meanMs, r.game.p99Ms,
                    r.floor.meanMs, r.floor.meanMs > 0 ? r.game.meanMs / r.floor.meanMs : 0.0);
    }
    return 0;
}
