/*
 * Charges the time between two calls to the innermost open phase, kept on a stack, so Begin and
 * End must come in nested pairs.
 */
#include "bench/swarm/PhaseClock.h"

namespace bench {

void PhaseClock::Flush(Clock::time_point now) {
    if (!open_.empty()) seconds_[static_cast<size_t>(open_.back())] += std::chrono::duration<double>(now - since_).count();
    since_ = now;
}

void PhaseClock::Begin(Phase phase) {
    if (phase == Phase::Lookup && !timeLookups) return;
    Flush(Clock::now());
    open_.push_back(phase);
    if (OnCpuClock(phase)) cpuSince_[static_cast<size_t>(phase)] = CpuClock::now();
}

void PhaseClock::End(Phase phase) {
    if (phase == Phase::Lookup && !timeLookups) return;
    // Unlike the wall-clock figure, this CPU span includes the phases nested inside it.
    if (OnCpuClock(phase))
        cpuSeconds_[static_cast<size_t>(phase)] +=
            std::chrono::duration<double>(CpuClock::now() - cpuSince_[static_cast<size_t>(phase)]).count();
    Flush(Clock::now());
    if (!open_.empty()) open_.pop_back();
}

}  // namespace bench
