/*
 * Averages the latest delay samples in whole milliseconds, giving 0 when there are none.
 */
#include "tests/kit/FakeWorldServices.hpp"

#include <algorithm>
#include <numeric>

namespace testkit {

std::int64_t FakeWorldServices::DelayMs() {
    if (delaySamples.empty()) {
        return 0;
    }
    // With 12 samples the count is 10, so the sum starts at the third.
    const std::size_t count = std::min<std::size_t>(delaySamples.size(), 10);
    const auto first = delaySamples.end() - static_cast<std::ptrdiff_t>(count);
    return std::accumulate(first, delaySamples.end(), std::int64_t{0}) / static_cast<std::int64_t>(count);
}

} // namespace testkit
