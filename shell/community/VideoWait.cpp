/*
 * Works out video waiting times in whole seconds from 64-bit millisecond values.
 */
#include "shell/community/VideoWait.hpp"

#include "world/TimeUtil.hpp"

#include <limits>

namespace shell::community::video {

float SecondsToWait(std::int64_t lastMs, std::int64_t gapMs) {
    if (lastMs == -1) {
        return -1.0f;
    }
    std::int64_t due = 0;
    std::int64_t left = 0;
    if (__builtin_add_overflow(lastMs, gapMs, &due) ||
        __builtin_sub_overflow(due, RozIz::Libs::TimeUtil::TimeStamp(), &left)) {
        return lastMs > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
    }
    // lastMs 5000 and gapMs 60000 at clock 20500 leave 44500 ms, so 44. A time already past is
    // negative: -1500 ms gives -1, -500 ms gives 0.
    return static_cast<float>(left / 1000);
}

float WholeSeconds(std::int64_t gapMs) { return static_cast<float>(gapMs / 1000); }

} // namespace shell::community::video
