/*
 * Measures the link with one outstanding ping at a time: Update starts each ping, OnPong closes
 * it, and both feed the mean that ResendDelay turns into the reliable channels' resend wait.
 */
#include "platform/rudp/detail/PingTracker.hpp"

#include "platform/rudp/detail/Wire.hpp"

namespace platform::rudp::detail {

using std::chrono::milliseconds;

std::optional<std::uint16_t> PingTracker::Update(Duration elapsed, SteadyTime now, Duration interval) {
    resetTimer += elapsed;
    if (resetTimer >= 3 * interval) {
        // Keep the mean as one sample so old links do not weigh forever.
        resetTimer = Duration{};
        // A mean of 40 over nine samples becomes sum 40, count 1, so a next sample of 80 gives 60
        // instead of 44.
        if (rttCount > 0) {
            rttSum = averageRtt;
            rttCount = 1;
        }
    }
    pingTimer += elapsed;
    if (pingTimer < interval) return std::nullopt;
    pingTimer = Duration{};
    // An unanswered ping still tells the round trip is at least this long.
    if (awaitingPong) AddSample(now - pingSentAt);
    ++pingSequence;
    awaitingPong = true;
    pingSentAt = now;
    return pingSequence;
}

void PingTracker::OnPong(std::uint16_t sequence, SteadyTime now) {
    // A late pong to an earlier ping is dropped, since pingSentAt already belongs to the newer
    // one.
    if (!awaitingPong || sequence != pingSequence) return;
    awaitingPong = false;
    AddSample(now - pingSentAt);
}

bool PingTracker::ShouldAnswer(std::uint16_t sequence) {
    if (RelativeSequence(sequence, lastPongSent) <= 0) return false;
    lastPongSent = sequence;
    return true;
}

void PingTracker::AddSample(Duration rtt) {
    rttSum += std::chrono::duration_cast<milliseconds>(rtt).count();
    ++rttCount;
    averageRtt = static_cast<int>(rttSum / rttCount);
}

Duration PingTracker::ResendDelay() const {
    if (rttCount == 0) return InitialResendDelay;
    // A mean of 100 ms gives 25 + 210 = 235 ms.
    const double delayMs = 25.0 + 2.1 * averageRtt;
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double, std::milli>(delayMs));
}

} // namespace platform::rudp::detail
