#pragma once
// Time source of a manager. Steady time drives every timer (ticks, resends, time-outs, connect
// attempts); UTC ticks (100-ns units since 0001-01-01, as the server's runtime counts them)
// only make connect ids and pong stamps. Tests inject ManualClock to step time by hand.

#include <atomic>
#include <chrono>
#include <cstdint>

namespace platform::rudp {

using SteadyTime = std::chrono::steady_clock::time_point;
using Duration = std::chrono::steady_clock::duration;

class Clock {
public:
    virtual ~Clock() = default;
    // Both may be called from any thread.
    [[nodiscard]] virtual SteadyTime Now() const = 0;
    [[nodiscard]] virtual std::int64_t UtcTicks() const = 0;
};

class SystemClock final : public Clock {
public:
    [[nodiscard]] SteadyTime Now() const override;
    [[nodiscard]] std::int64_t UtcTicks() const override;
};

// Starts at an arbitrary fixed point and moves only when Advance is called (thread-safe).
class ManualClock final : public Clock {
public:
    [[nodiscard]] SteadyTime Now() const override;
    [[nodiscard]] std::int64_t UtcTicks() const override;
    void Advance(Duration step);

private:
    std::atomic<Duration::rep> elapsed{0};
};

// 100-ns ticks between 0001-01-01 and 1970-01-01.
inline constexpr std::int64_t UnixEpochTicks = 621355968000000000;

} // namespace platform::rudp
