#pragma once
// Internal: the mutable clock behind Time, advanced by the Engine.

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

    static TimeState& Get();
};

}  // namespace engine
