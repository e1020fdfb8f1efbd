#pragma once
// Internal: the mutable clock behind Time. Each Engine owns one and its frame loop advances it.

namespace engine {

struct TimeState {
    double time = 0;
    double unscaledTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float fixedDelta = 0.02f;
    float timeScale = 1;
    double fixedAccumulator = 0;
    long frame = 0;
    bool inFixed = false;

    // The current engine's clock; a stopped clock at time 0 while no engine exists.
    static const TimeState& Get();
};

}  // namespace engine
