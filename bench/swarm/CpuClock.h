#pragma once
// The CPU time of the calling thread as a std::chrono clock. The benchmark machine is shared
// (other builds run beside it, often more of them than it has cores), and a wall clock then
// counts the time the run sat waiting for a core; this one counts only the time it ran, so the
// floor and the game, measured a minute apart, are measured alike.
#include <time.h>

#include <chrono>

namespace bench {

struct CpuClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<CpuClock>;
    static constexpr bool is_steady = true;
    static time_point now() noexcept {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(static_cast<rep>(t.tv_sec) * 1000000000 + t.tv_nsec));
    }
};

}  // namespace bench
