/*
 * Advances game time and real time once a frame and tells the frame loop how many fixed steps are
 * due. BeginFrame has to run first, since TakeDueFixedSteps compares its own running total with
 * the game time just advanced.
 */
#include "platform/engine/FrameTime.hpp"

#include <algorithm>
#include <cmath>

namespace platform::engine {

void FrameTime::SetFixedDeltaTime(float seconds) {
    fixedDeltaTime_ = std::isfinite(seconds) ? std::clamp(seconds, 0.001f, 1.0f) : DefaultFixedDeltaTime;
}

LocalDateTime FrameTime::localNow() const {
    using namespace std::chrono;
    const auto local = time_point_cast<milliseconds>(clock_.WallTime()) + clock_.UtcOffset();
    // floor rounds towards the past, so moments before 1970 still fall on the right day with a
    // positive time of day.
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss clock{local - day};
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(clock.hours().count()),
            .minute = static_cast<int>(clock.minutes().count()),
            .second = static_cast<int>(clock.seconds().count()),
            .millisecond = static_cast<int>(clock.subseconds().count()),
            .weekday = static_cast<int>(weekday{day}.c_encoding())};
}

void FrameTime::BeginFrame(double realSeconds) {
    const double real = std::isfinite(realSeconds) && realSeconds > 0.0 ? realSeconds : 0.0;
    ++frame_;
    unscaledDelta_ = real;
    delta_ = std::min(real, MaximumDeltaTime);
    unscaledTime_ += real;
    time_ += delta_;
    // The first frame seeds the average; later ones move it a fifth of the way, so 0.02 followed
    // by 0.03 gives 0.022.
    smoothDelta_ = frame_ == 1 ? delta_ : smoothDelta_ + (delta_ - smoothDelta_) * 0.2;
}

int FrameTime::TakeDueFixedSteps() {
    int steps = 0;
    while (steps < MaximumFixedSteps && fixedTime_ + fixedDeltaTime_ <= time_ + DeadlineSlack) {
        fixedTime_ += fixedDeltaTime_;
        ++steps;
    }
    // Drops what the cap left over. With steps of 0.001 and 0.1 s to catch up, 20 steps cover 0.02
    // s and the other 0.08 s are skipped.
    if (steps == MaximumFixedSteps && fixedTime_ + fixedDeltaTime_ <= time_) {
        fixedTime_ = time_;
    }
    return steps;
}

} // namespace platform::engine
