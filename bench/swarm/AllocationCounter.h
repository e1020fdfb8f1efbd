#pragma once
// Counts the benchmark process's calls of operator new, so a run can tell how many
// allocations a frame makes (the global operator new of this binary is replaced).
#include <cstdint>

namespace bench {

std::uint64_t AllocationCount();

// While on, every operator new call writes its call stack to stderr (raw addresses with the
// binary's offsets, for addr2line), so the allocations of the measured frames can be traced.
void TraceAllocations(bool on);

}  // namespace bench
