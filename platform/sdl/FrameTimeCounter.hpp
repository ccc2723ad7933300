#pragma once

#include <chrono>
#include <optional>

namespace platform::sdl {

// How long frames take, from the times they are presented: the last frame's time and a
// smoothed one (an exponential average over about ten frames) for an on-screen counter.
// Times come from the caller, so tests step them. Main thread only.
class FrameTimeCounter {
public:
    using Clock = std::chrono::steady_clock;

    void Tick(Clock::time_point presented);

    // Both zero until two frames were presented.
    [[nodiscard]] float LastMilliseconds() const { return lastMs_; }
    [[nodiscard]] float SmoothedMilliseconds() const { return smoothedMs_; }
    [[nodiscard]] float FramesPerSecond() const { return smoothedMs_ > 0.0f ? 1000.0f / smoothedMs_ : 0.0f; }

private:
    std::optional<Clock::time_point> previous_;
    float lastMs_ = 0.0f;
    float smoothedMs_ = 0.0f;
};

} // namespace platform::sdl
