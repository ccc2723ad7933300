// The time base: the ten-sample rings of the network measures and the injectable clock.
#include "world/TimeUtil.hpp"
#include "world/SampleRing.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>

namespace RozIz::Libs {
namespace {

// The filling sample leaves the next index at 0, so the second one replaces slot 0 and nine copies
// of 120 remain.
TEST(SampleRingTest, FirstSampleFillsEverySlot) {
    SampleRing ring;
    ring.Add(120);
    EXPECT_EQ(ring.Mean(), 120);
    EXPECT_EQ(ring.NextIndex(), 0);
    ring.Add(20);
    EXPECT_EQ(ring.Mean(), 110) << "(9 x 120 + 20) / 10";
    EXPECT_EQ(ring.NextIndex(), 1);
}

// The slots hold one -15 and nine zeros: -15 / 10 is -1.5, cut to -1 where rounding down would
// give -2.
TEST(SampleRingTest, MeanTruncatesTowardZero) {
    SampleRing ring;
    ring.Add(0);
    ring.Add(-15);
    EXPECT_EQ(ring.Mean(), -1);
}

// Sample 100 fills all ten slots, then 200 to 1100 overwrite slots 0 to 9 in turn, which brings
// the index back to 0. The sum is 6500.
TEST(SampleRingTest, TheEleventhSampleCompletesTheTurn) {
    SampleRing ring;
    for (std::int64_t sample = 1; sample <= 11; ++sample) {
        ring.Add(sample * 100);
    }
    EXPECT_EQ(ring.NextIndex(), 0);
    EXPECT_EQ(ring.Slots(), (std::array<std::int64_t, 10>{200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100}));
    EXPECT_EQ(ring.Mean(), 650);
    ring.Add(5);
    EXPECT_EQ(ring.Slots()[0], 5) << "the twelfth overwrites slot 0";
}

TEST(SampleRingTest, HostileSamplesWrapInsteadOfOverflowing) {
    SampleRing ring;
    ring.Add(std::numeric_limits<std::int64_t>::max());
    ring.Add(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(ring.Mean(), -1) << "ten maxima wrap to -10";
}

TEST(TimeUtilTest, TheInstalledClockDrivesEveryStamp) {
    std::int64_t now = 1'700'000'000'123;
    const TimeUtil::Clock previous = TimeUtil::SetClock([&now] { return now; });
    EXPECT_EQ(TimeUtil::TimeStamp(), 1'700'000'000'123);
    now += 17;
    EXPECT_EQ(TimeUtil::TimeStamp(), 1'700'000'000'140);
    // Put back before the system clock is compared, and before the local that the lambda refers to
    // goes out of scope.
    TimeUtil::SetClock(previous);

    const auto system =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    EXPECT_NEAR(static_cast<double>(TimeUtil::TimeStamp()), static_cast<double>(system), 5000.0)
        << "without a clock of its own, the system's Unix milliseconds";
}

TEST(TimeUtilTest, DelayAndOffsetKeepSeparateRings) {
    // Ten equal samples give that mean whatever came before in this process.
    for (int i = 0; i < TimeUtil::BUFF_SIZE; ++i) {
        // The two setters alternate so that a shared ring would show: five samples of each would
        // give a mean of -1230 for both.
        TimeUtil::SetDelayMs(40);
        TimeUtil::SetClientServerTimeDifferentMs(-2500);
    }
    EXPECT_EQ(TimeUtil::DelayMs(), 40);
    EXPECT_EQ(TimeUtil::ClientServerTimeDifferentMs(), -2500);
}

} // namespace
} // namespace RozIz::Libs
