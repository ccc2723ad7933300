#pragma once

#include "world/RandomSource.hpp"

#include <cstdint>
#include <deque>

namespace RozIz::Libs {

// Draws a test decides: queued values first, then a fixed fallback; counts every draw so a
// test can see how many an operation made.
class ScriptedRandom final : public RandomSource {
public:
    std::deque<double> doubles;
    std::deque<std::int32_t> ints;
    double fallbackDouble = 0;
    std::int32_t fallbackInt = 0;
    int doubleDraws = 0;
    int intDraws = 0;

    [[nodiscard]] double NextDouble() override {
        ++doubleDraws;
        return Take(doubles, fallbackDouble);
    }
    [[nodiscard]] std::int32_t Next() override {
        ++intDraws;
        return Take(ints, fallbackInt);
    }
    // The queued int itself when it lies in the range, else minValue.
    [[nodiscard]] std::int32_t Next(std::int32_t minValue, std::int32_t maxValue) override {
        ++intDraws;
        const std::int32_t value = Take(ints, minValue);
        return value >= minValue && value < maxValue ? value : minValue;
    }
    [[nodiscard]] int Draws() const { return doubleDraws + intDraws; }

private:
    template <class T>
    static T Take(std::deque<T>& queue, T fallback) {
        if (queue.empty()) {
            return fallback;
        }
        const T value = queue.front();
        queue.pop_front();
        return value;
    }
};

} // namespace RozIz::Libs
