#include "world/SeededRandom.hpp"

#include <cmath>
#include <limits>

namespace RozIz::Libs {

double SeededRandom::NextDouble() {
    // 27 high bits and 26 high bits: a 53-bit integer over 2^53, strictly below 1.
    const auto high = static_cast<std::uint64_t>(engine_() >> 5U);
    const auto low = static_cast<std::uint64_t>(engine_() >> 6U);
    constexpr double Scale = 1.0 / 9007199254740992.0;
    return static_cast<double>((high << 26U) | low) * Scale;
}

std::int32_t SeededRandom::Next() {
    // 31 bits give [0, 2^31 - 1]; the maximum itself is outside the range and drawn again.
    for (;;) {
        const auto value = static_cast<std::int32_t>(engine_() >> 1U);
        if (value != std::numeric_limits<std::int32_t>::max()) {
            return value;
        }
    }
}

std::int32_t SeededRandom::Next(std::int32_t minValue, std::int32_t maxValue) {
    const std::int64_t range = std::int64_t{maxValue} - std::int64_t{minValue};
    if (range <= 0) {
        return minValue;
    }
    // Below range: the largest draw times a range below 2^32 stays under it in double.
    const auto offset = static_cast<std::int64_t>(std::floor(NextDouble() * static_cast<double>(range)));
    return static_cast<std::int32_t>(std::int64_t{minValue} + offset);
}

} // namespace RozIz::Libs
