#pragma once

#include "messaging/json/JSONNode.hpp"

#include <cstdint>

namespace RozIz::Libs {

// The process-wide parts of the fish world library the facade uses: its time base (the clock
// and the delay and offset averaged over the last pings) and the game configuration. The
// world library provides the implementation; main thread only.
class WorldServices {
public:
    virtual ~WorldServices() = default;

    // Local time, Unix milliseconds.
    [[nodiscard]] virtual std::int64_t TimeStamp() = 0;
    // One sample of the one-way delay, in ms.
    virtual void AddDelaySample(std::int64_t sampleMs) = 0;
    // The mean of the recent delay samples, in ms.
    [[nodiscard]] virtual std::int64_t DelayMs() = 0;
    // One sample of the server-minus-local clock offset, in ms.
    virtual void AddClockOffsetSample(std::int64_t sampleMs) = 0;

    // The length of a duel, in seconds.
    [[nodiscard]] virtual float SoloDuration() = 0;
    // Marks the configuration loaded and applies the server's "config" object; may throw
    // the node library's errors on a malformed value.
    virtual void ApplyServerConfig(const Kestrum::NodeRef& config) = 0;
};

} // namespace RozIz::Libs
