#pragma once
// One size of the swarm benchmark: the "Arena" scene with the real hero played by the
// autoplay player, the Fireball firing, crystals dropping, and the scene's own spawners
// filling it to N ground enemies. Runs in its own process so its peak memory is its own.
//
// Set-up the benchmark adds to the scene, and why:
// - every frame advances exactly 0.02 s of game time, one physics step, as the floor does;
// - before the first frame each spawner's share of the cap is placed at once through its
//   enemy template, at random points of its spawn rectangle, and counted as its own, so the
//   field is full from the start instead of after minutes; the spawners then start at once
//   and, with their own intervals and spawn effects, top up what the hero kills;
// - the hero is invulnerable, so the crowd stays the measured size.
// Frames in which the level-up menu holds the game (time scale 0) run but are not measured.
#include "bench/swarm/PhaseClock.h"

namespace bench {

struct SwarmOptions {
    int enemies = 1000;
    int warmUpFrames = 100;   // after the fill, before the clock runs
    int measuredFrames = 300;
    int lookupFrames = 100;   // after the measured ones, with lookups timed too
    bool window = false;      // draw into a window (run under xvfb-run) and time rendering
    unsigned seed = 1;
};

// Plain data: it crosses from the child process through a pipe.
struct SwarmResult {
    bool ok = false;
    int menuFrames = 0;      // held by the level-up menu, not measured
    int enemiesMeasured = 0; // alive at the start of the measured frames
    int enemiesEnd = 0;
    int crystalsEnd = 0;
    int kills = 0;
    int characterLevel = 0;
    double meanMs = 0, p99Ms = 0, maxMs = 0;  // update + physics of one frame
    double phaseShare[PhaseClock::kPhases] = {};  // of update + physics, measured frames
    double allocationsPerFrame = 0;  // operator new calls, measured frames
    int allocatingFrames = 0;        // measured frames with at least one operator new call
    double box2dMs = 0;      // mean of Box2D's own step inside the measured frames
    double lookupShare = 0;  // of update + physics, from the lookup frames
    double renderMeanMs = 0, renderP99Ms = 0, presentMeanMs = 0;  // window runs
    int spritesDrawn = 0, spritesCulled = 0, batches = 0;
    long peakKb = 0;
};

SwarmResult RunSwarm(const SwarmOptions& options);

struct FloorResult {
    bool ok = false;
    double meanMs = 0, p99Ms = 0, maxMs = 0;
    int contacts = 0;
    long peakKb = 0;
};

FloorResult RunFloor(int bodies, int frames);

// Peak resident memory of this process in kB (VmHWM).
long PeakResidentKb();

}  // namespace bench
