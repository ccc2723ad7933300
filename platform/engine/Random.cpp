/*
 * Steps four words of state and shapes the resulting 64-bit words into ints and floats. All draws,
 * Fork included, go through NextBits, so the number and order of calls decide what later calls
 * return.
 */
#include "platform/engine/Random.hpp"

#include <algorithm>

namespace platform::engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// The top 24 bits: exactly representable in a float.
constexpr int FloatBits = 24;

} // namespace

void Random::Seed(std::uint64_t seed) {
    for (auto& word : state_) {
        // SplitMix advances seed itself, so each word comes from a different step.
        word = SplitMix(seed);
    }
}

std::uint64_t Random::NextBits() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened first, since the difference of two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejecting the short last bucket keeps every value equally likely.
    const std::uint64_t limit = (0 - span) % span;
    // limit is 2^64 mod span: for span 10 it is 6, so draws 0 to 5 are repeated.
    std::uint64_t bits = NextBits();
    while (bits < limit) {
        bits = NextBits();
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(bits % span));
}

float Random::Range(float a, float b) {
    // Dividing by 2^24 - 1 lets unit reach exactly 1, unlike in Value01.
    const float unit = static_cast<float>(NextBits() >> (64 - FloatBits)) / static_cast<float>((1u << FloatBits) - 1);
    const float value = a + (b - a) * unit;
    // Rounding could otherwise land just outside the ends.
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

float Random::Value01() {
    return static_cast<float>(NextBits() >> (64 - FloatBits)) / static_cast<float>(1u << FloatBits);
}

Random Random::Fork() { return Random(NextBits()); }

} // namespace platform::engine
