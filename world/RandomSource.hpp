#pragma once

#include <cstdint>

namespace RozIz::Libs {

// The random draws of one world. Every rule of the world draws through this interface, one
// call per draw in a fixed order, so a world built on a seeded source replays exactly.
// Implementations need not be thread-safe: a world draws on the thread that steps it.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Uniform in [0, 1).
    [[nodiscard]] virtual double NextDouble() = 0;
    // Uniform in [0, 2^31 - 1): a non-negative int below the int maximum.
    [[nodiscard]] virtual std::int32_t Next() = 0;
    // Uniform in [minValue, maxValue); minValue itself when the range is empty.
    [[nodiscard]] virtual std::int32_t Next(std::int32_t minValue, std::int32_t maxValue) = 0;

protected:
    RandomSource() = default;
    RandomSource(const RandomSource&) = default;
    RandomSource& operator=(const RandomSource&) = default;
};

} // namespace RozIz::Libs
