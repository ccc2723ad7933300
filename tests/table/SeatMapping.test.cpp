// The two seat numberings, the mirror of the view and the shot angles, for each own seat.
#include "table/SeatMapping.hpp"

#include <gtest/gtest.h>

#include <array>

namespace {

using platform::engine::Vec2;
using table::SeatMapping;

struct OwnSeat {
    int seat;
    std::array<int, 4> localOf; // local seat of server seats 0..3
    Vec2 flip;
    float angleOf30; // ConvertAngle(seat, 30)
};

class SeatMappingTest : public ::testing::TestWithParam<OwnSeat> {};

TEST_P(SeatMappingTest, MapsSeatsPointsMirrorAndAnglesAsTheViewIsTurned) {
    const OwnSeat& own = GetParam();
    const SeatMapping mapping(own.seat);
    for (int server = 0; server < 4; ++server) {
        SCOPED_TRACE(server);
        EXPECT_EQ(mapping.ServerPosToLocal(server), own.localOf[static_cast<std::size_t>(server)]);
    }
    // The own seat is always drawn at local seat 0, bottom left.
    EXPECT_EQ(mapping.ServerPosToLocal(own.seat), 0);
    EXPECT_EQ(mapping.FlipFactors(), own.flip);
    EXPECT_EQ(mapping.ChangePos({-320, -320}), (Vec2{-320 * own.flip.x, -320 * own.flip.y}));
    // The mirrored place of the own seat's gun is the bottom-left gun place.
    const Vec2 guns[] = {{-320, -320}, {320, -320}, {320, 320}, {-320, 320}};
    EXPECT_EQ(mapping.ChangePos(guns[own.seat]), (Vec2{-320, -320}));
    EXPECT_FLOAT_EQ(SeatMapping::ConvertAngle(own.seat, 30.0f), own.angleOf30);
}

INSTANTIATE_TEST_SUITE_P(EachOwnSeat, SeatMappingTest,
                         ::testing::Values(OwnSeat{0, {0, 1, 2, 3}, {1, 1}, 30.0f},
                                           OwnSeat{1, {1, 0, 3, 2}, {-1, 1}, 150.0f},
                                           OwnSeat{2, {2, 3, 0, 1}, {-1, -1}, -150.0f},
                                           OwnSeat{3, {3, 2, 1, 0}, {1, -1}, -30.0f}));

TEST(SeatMapping, SeatsOutsideTheTableComeBackUnchanged) {
    for (const int bad : {-1, 4, 1000}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(SeatMapping(2).ServerPosToLocal(bad), bad);
        // An own seat outside the table leaves every seat and point where it is.
        EXPECT_EQ(SeatMapping(bad).ServerPosToLocal(3), 3);
        EXPECT_EQ(SeatMapping(bad).ChangePos({5, 7}), (Vec2{5, 7}));
        EXPECT_FLOAT_EQ(SeatMapping::ConvertAngle(bad, 30.0f), -30.0f);
    }
}

} // namespace
