#pragma once

#include "world/RandomSource.hpp"

#include <cstdint>
#include <random>

namespace RozIz::Libs {

// The world's default source: a 32-bit Mersenne Twister, whose sequence the standard fixes,
// so one seed gives the same draws with every compiler and library. The draws are built
// from raw engine output (no standard distribution, whose results differ between
// libraries): NextDouble takes 53 bits from two outputs, Next one output.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}

    [[nodiscard]] double NextDouble() override;
    [[nodiscard]] std::int32_t Next() override;
    // minValue + floor(NextDouble() x range): one NextDouble per draw.
    [[nodiscard]] std::int32_t Next(std::int32_t minValue, std::int32_t maxValue) override;

private:
    std::mt19937 engine_;
};

} // namespace RozIz::Libs
