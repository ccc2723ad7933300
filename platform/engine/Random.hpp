#pragma once

#include <array>
#include <cstdint>

namespace platform::engine {

// The random source the screens draw from: xoshiro256** seeded through splitmix64, the same
// sequence on every machine for a seed. A "fresh generator" is a Fork of the engine's root, so
// one seed fixes every draw of a test. Not thread-safe; main thread only.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);

    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [a, b] (either order), both ends included.
    float Range(float a, float b);
    // Uniform in [0, 1).
    float Value01();
    // A generator of its own, seeded from this one's next draw.
    [[nodiscard]] Random Fork();

    std::uint64_t NextBits();

private:
    std::array<std::uint64_t, 4> state_{};
};

} // namespace platform::engine
