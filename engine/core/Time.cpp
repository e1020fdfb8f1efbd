/*
 * Answers time queries from the current engine's clock, or from a constant default state when no
 * engine exists, so the getters need no null check of their own.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"
#include "engine/core/TimeState.h"

namespace engine {

const TimeState& TimeState::Get() {
    static const TimeState stopped{};
    const Engine* e = Engine::Instance();
    return e ? e->Clock() : stopped;
}

float Time::deltaTime() {
    const TimeState& t = TimeState::Get();
    return t.inFixed ? t.fixedDelta : t.delta;
}
float Time::unscaledDeltaTime() { return TimeState::Get().unscaledDelta; }
// Floats coarsen as they grow: past 65536 seconds neighbours are 1/128 s apart, so long runs need
// timeAsDouble.
float Time::time() { return static_cast<float>(TimeState::Get().time); }
float Time::unscaledTime() { return static_cast<float>(TimeState::Get().unscaledTime); }
double Time::timeAsDouble() { return TimeState::Get().time; }
double Time::unscaledTimeAsDouble() { return TimeState::Get().unscaledTime; }
float Time::fixedDeltaTime() { return TimeState::Get().fixedDelta; }
float Time::timeScale() { return TimeState::Get().timeScale; }
void Time::SetTimeScale(float scale) {
    // Negative scales become 0, so -0.5 pauses; without an engine the call does nothing.
    if (Engine* e = Engine::Instance()) e->clock_.timeScale = scale < 0 ? 0 : scale;
}
long Time::frameCount() { return TimeState::Get().frame; }
bool Time::inFixedTimeStep() { return TimeState::Get().inFixed; }

}  // namespace engine
