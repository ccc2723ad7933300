#pragma once

#include "DefaultConfigTest.hpp"
#include "world/GameRozIz.hpp"
#include "world/RandomSource.hpp"
#include "world/TimeUtil.hpp"

#include <cstdint>
#include <deque>
#include <memory>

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

// Defaults in force, a fixed clock, and worlds with a scripted random source.
class WorldTest : public DefaultConfigTest {
protected:
    static constexpr std::int64_t Now = 1'700'000'000'000;
    static constexpr std::int32_t ClientId = -1;
    static constexpr std::int32_t ServerNumber = 1;

    void SetUp() override {
        DefaultConfigTest::SetUp();
        previousClock_ = TimeUtil::SetClock([this] { return now; });
    }
    void TearDown() override {
        TimeUtil::SetClock(previousClock_);
        DefaultConfigTest::TearDown();
    }

    // A world whose draws `random` (left to the world) scripts; the reference stays valid
    // for the world's life.
    std::unique_ptr<GameRozIz> MakeWorld(std::int32_t serverId, TableRoomType room = TableRoomType::Freedom) {
        auto source = std::make_unique<ScriptedRandom>();
        random = source.get();
        return std::make_unique<GameRozIz>(serverId, room, std::move(source));
    }

    std::int64_t now = Now;
    ScriptedRandom* random = nullptr;

private:
    TimeUtil::Clock previousClock_;
};

} // namespace RozIz::Libs
