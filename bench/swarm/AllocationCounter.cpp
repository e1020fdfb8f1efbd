/*
 * Replaces the global operator new and delete: the plain and array forms of new go through
 * Allocate, which counts the call, writes a call stack while tracing is on and takes the memory
 * from malloc, so the deletes can hand it to free. The count is never reset; callers subtract two
 * readings.
 */
#include "bench/swarm/AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <new>

namespace {
std::uint64_t gAllocations = 0;  // the benchmark is single-threaded
bool gTracing = false;
bool gInTrace = false;

void Trace() {
    // An allocation made while a trace is being written stops here instead of recursing; it is
    // still counted.
    if (gInTrace) return;
    gInTrace = true;
    void* frames[40];
    const int n = ::backtrace(frames, 40);
    static const char kHead[] = "-- operator new\n";
    (void)!::write(2, kHead, sizeof kHead - 1);
    ::backtrace_symbols_fd(frames, n, 2);
    gInTrace = false;
}

void* Allocate(std::size_t size) {
    ++gAllocations;
    if (gTracing) Trace();
    // malloc(0) may return null, which would read as out of memory, so a zero size asks for one
    // byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

namespace bench {
std::uint64_t AllocationCount() { return gAllocations; }

void TraceAllocations(bool on) {
    if (on) {
        // The first backtrace loads the unwinder, which allocates: do it before tracing.
        void* frame[1];
        ::backtrace(frame, 1);
    }
    gTracing = on;
}
}  // namespace bench

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
