#pragma once

#include <cstdint>

// The waiting times of the rewarded videos. Pure apart from the world's clock.
namespace shell::community::video {

// Seconds, whole (truncated toward zero), until a video last watched at lastMs (Unix ms,
// -1 for never: -1) may be watched again after a gap of gapMs, on TimeUtil::TimeStamp. A time
// far outside the clock's range saturates instead of overflowing.
[[nodiscard]] float SecondsToWait(std::int64_t lastMs, std::int64_t gapMs);
// gapMs in whole seconds.
[[nodiscard]] float WholeSeconds(std::int64_t gapMs);

} // namespace shell::community::video
