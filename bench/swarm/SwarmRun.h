#pragma once
// One size of the swarm benchmark: the horde Arena (`--enemies N`: N real insects in a field
// sized for them before the first frame, topped up by the spawners, the hero unkillable) with
// the real hero played by the autoplay player, the Fireball firing, crystals dropping. Runs in
// its own process so its peak memory is its own. Every frame advances exactly 0.02 s of game
// time, one physics step, as the floor does. Frames in which the level-up menu holds the game
// (time scale 0) run but are not measured.
#include "bench/swarm/PhaseClock.h"

namespace bench {

struct SwarmOptions {
    int enemies = 1000;
    int warmUpFrames = 100;   // after the fill, before the clock runs
    int measuredFrames = 300;
    int lookupFrames = 100;   // after the measured ones, with lookups timed too
    bool window = false;      // draw into a window (run under xvfb-run) and time rendering
    bool lateRun = false;     // the hero with the horde's late-run skills, killing dozens a second
    unsigned seed = 1;
    bool traceAllocations = false;  // a call stack on stderr for each allocation measured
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

// The same crowd in the same field on bare Box2D (HordeFloor), warmed up as the game is.
FloorResult RunFloor(int enemies, int warmUpFrames, int frames, unsigned seed);

// Peak resident memory of this process in kB (VmHWM).
long PeakResidentKb();

}  // namespace bench
