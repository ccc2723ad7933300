#pragma once
// Keep-alive pings, pong answers and the round-trip average of one peer, which sets the
// reliable resend delay (25 + 2.1 x RTT ms, 27 ms before any sample). Not thread-safe.

#include <cstdint>
#include <optional>

#include "platform/rudp/Clock.hpp"

namespace platform::rudp::detail {

class PingTracker {
public:
    static constexpr Duration InitialResendDelay = std::chrono::milliseconds(27);

    // Connected ticks only; the sequence of a ping to send now, if one is due.
    [[nodiscard]] std::optional<std::uint16_t> Update(Duration elapsed, SteadyTime now, Duration interval);
    // A pong counts only when it answers the ping sent last.
    void OnPong(std::uint16_t sequence, SteadyTime now);
    // True when a ping should be answered (newer than the last one answered).
    [[nodiscard]] bool ShouldAnswer(std::uint16_t sequence);

    [[nodiscard]] int AverageRttMs() const { return averageRtt; }
    [[nodiscard]] Duration ResendDelay() const;

private:
    void AddSample(Duration rtt);

    std::uint16_t pingSequence = 1; // incremented before each send: the first ping carries 2
    std::uint16_t lastPongSent = 0;
    bool awaitingPong = false;
    SteadyTime pingSentAt{};
    Duration pingTimer{};
    Duration resetTimer{};
    std::int64_t rttSum = 0;
    std::int64_t rttCount = 0;
    int averageRtt = 0;
};

} // namespace platform::rudp::detail
