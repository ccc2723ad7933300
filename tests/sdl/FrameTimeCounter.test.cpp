#include "platform/sdl/FrameTimeCounter.hpp"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

using std::chrono::milliseconds;

TEST(FrameTimeCounterTest, ShowsTheLastFrameAndASmoothedAverage) {
    FrameTimeCounter counter;
    FrameTimeCounter::Clock::time_point now{};
    counter.Tick(now);
    EXPECT_EQ(counter.SmoothedMilliseconds(), 0.0f);
    EXPECT_EQ(counter.FramesPerSecond(), 0.0f);

    for (int i = 0; i < 5; ++i) {
        counter.Tick(now += milliseconds(20));
    }
    EXPECT_FLOAT_EQ(counter.LastMilliseconds(), 20.0f);
    EXPECT_FLOAT_EQ(counter.SmoothedMilliseconds(), 20.0f);
    EXPECT_FLOAT_EQ(counter.FramesPerSecond(), 50.0f);

    counter.Tick(now += milliseconds(120)); // one hitch moves the average a tenth of the way
    EXPECT_FLOAT_EQ(counter.LastMilliseconds(), 120.0f);
    EXPECT_FLOAT_EQ(counter.SmoothedMilliseconds(), 30.0f);

    counter.Tick(now - milliseconds(500)); // a clock that went back is not a frame
    EXPECT_FLOAT_EQ(counter.LastMilliseconds(), 120.0f);
}

} // namespace
} // namespace platform::sdl
