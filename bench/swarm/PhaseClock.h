#pragma once
// Wall-clock time per frame phase, exclusive: time spent in a nested phase (a lookup inside an
// Update) counts for the nested phase only. Installed as the engine's phase observer.
#include <array>
#include <chrono>
#include <vector>

#include "bench/swarm/CpuClock.h"
#include "engine/core/Engine.h"

namespace bench {

class PhaseClock : public engine::PhaseObserver {
public:
    static constexpr int kPhases = static_cast<int>(Phase::Count);

    // Lookups are many and short: reading the clock around each one costs about as much as
    // the lookup, so they are timed only when asked.
    bool timeLookups = false;

    void Begin(Phase phase) override;
    void End(Phase phase) override;

    // Seconds per phase since the last Reset.
    const std::array<double, kPhases>& Seconds() const { return seconds_; }
    double Seconds(Phase phase) const { return seconds_[static_cast<size_t>(phase)]; }
    void Reset() {
        seconds_.fill(0);
        cpuSeconds_.fill(0);
    }
    // The render phase and Box2D's step in CPU time (see CpuClock), to set beside frame times
    // taken on that clock; the shares above stay on the wall clock, which costs far less to
    // read around every lookup.
    double CpuSeconds(Phase phase) const { return cpuSeconds_[static_cast<size_t>(phase)]; }

private:
    using Clock = std::chrono::steady_clock;
    void Flush(Clock::time_point now);

    std::array<double, kPhases> seconds_{};
    std::vector<Phase> open_;
    Clock::time_point since_{};
    static bool OnCpuClock(Phase phase) { return phase == Phase::Render || phase == Phase::Box2DStep; }
    std::array<CpuClock::time_point, kPhases> cpuSince_{};
    std::array<double, kPhases> cpuSeconds_{};
};

}  // namespace bench
