#pragma once

#include "platform/engine/Clock.hpp"

namespace platform::engine {

// A clock that moves only when told: the headless backend advances it by each stepped frame,
// so monotonic and wall time move together. Starts at monotonic 0, wall time 2024-01-01
// 00:00:00 UTC, offset +07:00 (the players' time zone) unless set otherwise.
class ManualClock final : public Clock {
public:
    [[nodiscard]] double MonotonicSeconds() const override { return monotonic_; }
    [[nodiscard]] std::chrono::system_clock::time_point WallTime() const override;
    [[nodiscard]] std::chrono::seconds UtcOffset() const override { return offset_; }

    // Negative or non-finite steps are ignored.
    void Advance(double seconds);
    void SetWallTime(std::chrono::system_clock::time_point wall);
    void SetUtcOffset(std::chrono::seconds offset) { offset_ = offset; }

private:
    double monotonic_ = 0.0;
    // Wall time at monotonic 0.
    std::chrono::system_clock::time_point wallAtZero_ =
        std::chrono::system_clock::time_point(std::chrono::seconds(1704067200));
    std::chrono::seconds offset_ = std::chrono::hours(7);
};

} // namespace platform::engine
