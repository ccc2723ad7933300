#pragma once

#include <cstdint>

namespace bench {

// Heap allocations made through operator new in this process since it started. The bench
// binary replaces the global operator new to count them; single-threaded use.
[[nodiscard]] std::uint64_t AllocationCount();

} // namespace bench
