/*
 * Reads steady time and UTC ticks from the system clocks, or from one atomic counter stepped by
 * hand. Both manual readings derive from that counter, so advancing 1 ms adds 10,000 ticks.
 */
#include "platform/rudp/Clock.hpp"

namespace platform::rudp {

namespace {
// A ManualClock's UTC reading: 2024-01-01 plus the time advanced.
constexpr std::int64_t ManualBaseTicks = UnixEpochTicks + 17040672000000000;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
} // namespace

SteadyTime SystemClock::Now() const { return std::chrono::steady_clock::now(); }

std::int64_t SystemClock::UtcTicks() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // Shifts a 1970-based count to year 1; the cast drops anything finer than 100 ns.
    return UnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count();
}

SteadyTime ManualClock::Now() const { return SteadyTime{} + Duration{elapsed.load()}; }

std::int64_t ManualClock::UtcTicks() const {
    return ManualBaseTicks + std::chrono::duration_cast<Ticks>(Duration{elapsed.load()}).count();
}

void ManualClock::Advance(Duration step) { elapsed.fetch_add(step.count()); }

} // namespace platform::rudp
