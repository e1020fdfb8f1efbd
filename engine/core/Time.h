#pragma once
// Game and real time of the current frame, read from the current engine's clock (which only
// its frame loop advances). Without an engine the clock reads 0 and stands still.

namespace engine {

class Time {
public:
    // Seconds of game time this frame (scaled); inside FixedUpdate it is the fixed step.
    static float deltaTime();
    static float unscaledDeltaTime();
    // Seconds of game time since start (scaled), and of real time (unscaled).
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static float fixedDeltaTime();  // seconds per physics step, 0.02
    static float timeScale();
    static void SetTimeScale(float scale);  // 0 pauses game time and physics
    static long frameCount();
    static bool inFixedTimeStep();

    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;  // longest game-time step of one frame
};

}  // namespace engine
