// The record of answered refusals on its own: one answer per IP address per interval, any
// port, and a bounded record that forgets.

#include "platform/rudp/detail/ConnectRefusals.hpp"

#include <gtest/gtest.h>

#include "tests/rudp/TestKit.hpp"

namespace rudptest {
namespace {

using namespace std::chrono_literals;
using platform::rudp::detail::ConnectRefusals;

// Feeds the refusal record addresses and made-up times, so a one-second interval passes without
// waiting. Each test builds its own record from a bound and an interval and checks which TryAnswer
// calls return true. Calls within a test depend on the earlier ones, since a granted answer starts
// the interval for its address.
TEST(ConnectRefusals, OneAnswerPerAddressAndIntervalWhateverThePort) {
    ConnectRefusals refusals(16, 1s);
    const SteadyTime start{};
    EXPECT_TRUE(refusals.TryAnswer(Address::V4({10, 0, 0, 1}, 5000), start));
    EXPECT_FALSE(refusals.TryAnswer(Address::V4({10, 0, 0, 1}, 5001), start + 999ms));
    EXPECT_TRUE(refusals.TryAnswer(Address::V4({10, 0, 0, 2}, 5000), start + 999ms)) << "another address";
    // Exactly one second counts as elapsed, and the attempt turned down at 999 ms did not push the
    // interval out.
    EXPECT_TRUE(refusals.TryAnswer(Address::V4({10, 0, 0, 1}, 5002), start + 1s));
    const std::array<std::uint8_t, 16> v6{0x20, 0x01, 0x0d, 0xb8};
    EXPECT_TRUE(refusals.TryAnswer(Address::V6(v6, 1), start + 1s));
    EXPECT_FALSE(refusals.TryAnswer(Address::V6(v6, 2), start + 1s));
}

TEST(ConnectRefusals, TheRecordIsBoundedAndForgetsAfterTheInterval) {
    ConnectRefusals refusals(100, 1s);
    const SteadyTime start{};
    std::size_t answered = 0;
    for (std::uint8_t a = 0; a < 200; ++a) {
        answered += refusals.TryAnswer(Address::V4({10, 1, 0, a}, 7), start) ? 1 : 0;
    }
    EXPECT_EQ(answered, 100u) << "past the bound, refusals go unanswered";
    EXPECT_EQ(refusals.Remembered(), 100u);
    // The 100 old entries are exactly one interval old here, so they make room and the new address
    // is the sole one left.
    EXPECT_TRUE(refusals.TryAnswer(Address::V4({10, 2, 0, 1}, 7), start + 1s));
    EXPECT_EQ(refusals.Remembered(), 1u) << "every answer older than the interval is forgotten";
}

} // namespace
} // namespace rudptest
