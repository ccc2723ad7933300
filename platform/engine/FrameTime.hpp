#pragma once

#include "platform/engine/Clock.hpp"

#include <chrono>
#include <cstdint>

namespace platform::engine {

// A calendar reading of the local wall clock.
struct LocalDateTime {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 4; // 0 Sunday .. 6 Saturday
};

// The frame loop's time. Game time (time, deltaTime) advances by each frame's real length
// clamped to MaximumDeltaTime, so a stall does not make the game jump; the unscaled values
// follow the real length. Fixed steps run at fixedDeltaTime (50 Hz by default) against game
// time, at most MaximumFixedSteps per frame; a longer backlog is dropped. Main thread only.
class FrameTime {
public:
    static constexpr double MaximumDeltaTime = 1.0 / 3.0;
    static constexpr int MaximumFixedSteps = 20;
    static constexpr float DefaultFixedDeltaTime = 0.02f;
    // Deadlines count as reached this close before them, so 60 frames of 1/60 s make 1 s.
    static constexpr double DeadlineSlack = 1e-6;

    explicit FrameTime(const Clock& clock) : clock_(clock) {}

    // Seconds of this frame; fixedDeltaTime while the fixed steps run.
    [[nodiscard]] float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : static_cast<float>(delta_); }
    // deltaTime in full precision, for sums over many frames.
    [[nodiscard]] double preciseDeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : delta_; }
    [[nodiscard]] float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    // An exponential average of deltaTime.
    [[nodiscard]] float smoothDeltaTime() const { return static_cast<float>(smoothDelta_); }
    // Seconds of game time at the start of this frame.
    [[nodiscard]] double time() const { return time_; }
    [[nodiscard]] double unscaledTime() const { return unscaledTime_; }
    [[nodiscard]] float fixedDeltaTime() const { return fixedDeltaTime_; }
    // Clamped to 1 ms .. 1 s.
    void SetFixedDeltaTime(float seconds);
    // Frames begun so far; the first frame is 1.
    [[nodiscard]] std::uint64_t frameCount() const { return frame_; }

    [[nodiscard]] std::chrono::system_clock::time_point wallClock() const { return clock_.WallTime(); }
    [[nodiscard]] LocalDateTime localNow() const;

    // True once game time has reached the deadline.
    [[nodiscard]] bool Reached(double deadline) const { return time_ + DeadlineSlack >= deadline; }

    // The frame loop's side.
    void BeginFrame(double realSeconds);
    // How many fixed steps are due now; consumes them.
    [[nodiscard]] int TakeDueFixedSteps();
    void SetInFixedStep(bool inside) { inFixedStep_ = inside; }

private:
    const Clock& clock_;
    std::uint64_t frame_ = 0;
    double delta_ = 0.0;
    double unscaledDelta_ = 0.0;
    double smoothDelta_ = 0.0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    float fixedDeltaTime_ = DefaultFixedDeltaTime;
    bool inFixedStep_ = false;
};

} // namespace platform::engine
