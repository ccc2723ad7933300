#pragma once

#include "world/SampleRing.hpp"

#include <cstdint>
#include <functional>

namespace RozIz::Libs {

// The world library's clock and network measures, process-wide for the life of the process.
// Every time stamp of the library is TimeStamp(): Unix milliseconds (UTC) from an injectable
// wall clock, the system's by default, so tests and a server can drive time. All worlds of
// a process share the one clock. The two measures are the means of the last ten samples
// and are never reset. Not synchronised: the measures are read and fed on the main thread,
// and the clock is installed before any world runs.
class TimeUtil final {
public:
    using Clock = std::function<std::int64_t()>;

    static constexpr int BUFF_SIZE = SampleRing::BUFF_SIZE;
    // Look-ahead in seconds of the fish correction.
    static constexpr float PREDICT_TIME = 1.0F;

    TimeUtil() = delete;

    // Milliseconds since 1970-01-01 UTC. Follows the device clock: not monotonic.
    [[nodiscard]] static std::int64_t TimeStamp();
    // Installs the wall clock (an empty one restores the system clock); returns the
    // previous one so a caller can put it back.
    static Clock SetClock(Clock clock);

    // Mean one-way delay to the game server, ms.
    [[nodiscard]] static std::int64_t DelayMs();
    // Adds one delay sample (half a measured round trip).
    static void SetDelayMs(std::int64_t sample);
    // Mean offset of the server's clock from TimeStamp(), ms: server time is about
    // TimeStamp() + ClientServerTimeDifferentMs().
    [[nodiscard]] static std::int64_t ClientServerTimeDifferentMs();
    // Adds one offset sample.
    static void SetClientServerTimeDifferentMs(std::int64_t sample);
};

} // namespace RozIz::Libs
