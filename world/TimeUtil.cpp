#include "world/TimeUtil.hpp"

#include <chrono>
#include <utility>

namespace RozIz::Libs {
namespace {

// Function-local statics: usable from any static initialiser, made on first use.
TimeUtil::Clock& InstalledClock() {
    static TimeUtil::Clock clock;
    return clock;
}

SampleRing& DelayRing() {
    static SampleRing ring;
    return ring;
}

SampleRing& OffsetRing() {
    static SampleRing ring;
    return ring;
}

} // namespace

std::int64_t TimeUtil::TimeStamp() {
    if (const Clock& clock = InstalledClock()) {
        return clock();
    }
    // The system clock's epoch is the Unix epoch; duration_cast truncates toward zero.
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

TimeUtil::Clock TimeUtil::SetClock(Clock clock) { return std::exchange(InstalledClock(), std::move(clock)); }

std::int64_t TimeUtil::DelayMs() { return DelayRing().Mean(); }

void TimeUtil::SetDelayMs(std::int64_t sample) { DelayRing().Add(sample); }

std::int64_t TimeUtil::ClientServerTimeDifferentMs() { return OffsetRing().Mean(); }

void TimeUtil::SetClientServerTimeDifferentMs(std::int64_t sample) { OffsetRing().Add(sample); }

} // namespace RozIz::Libs
