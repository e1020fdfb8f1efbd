#pragma once
// Counts the benchmark process's calls of operator new, so a run can tell how many
// allocations a frame makes (the global operator new of this binary is replaced).
#include <cstdint>

namespace bench {

std::uint64_t AllocationCount();

}  // namespace bench
