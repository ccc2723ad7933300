// The blend of a drawn heading toward the world's: the shorter way round, never past the ends.
#include "table/views/RotationBlend.hpp"

#include <gtest/gtest.h>

namespace tableviews {
namespace {

using table::views::BlendRotation;

struct BlendCase {
    float from;
    float to;
    float fraction;
    float expected;
};

class RotationBlend : public testing::TestWithParam<BlendCase> {};

TEST_P(RotationBlend, TurnsTheShorterWayRound) {
    const BlendCase c = GetParam();
    EXPECT_NEAR(BlendRotation(c.from, c.to, c.fraction), c.expected, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RotationBlend,
    testing::Values(BlendCase{10, 50, 0, 10}, BlendCase{10, 50, 1, 50}, BlendCase{0, 90, 0.5f, 45},
                    // Across the back: 170 to -170 is 20 degrees, through 180.
                    BlendCase{170, -170, 0.5f, 180}, BlendCase{-170, 170, 0.5f, 180},
                    // A whole turn apart is no turn at all.
                    BlendCase{30, 390, 0.5f, 30}, BlendCase{0, 720, 1, 0},
                    // Fractions beyond the ends stop there.
                    BlendCase{0, 60, 3, 60}, BlendCase{0, 60, -1, 0},
                    // The blend of unit quaternions is slower than the angle's near the ends.
                    BlendCase{0, 160, 0.5f, 80}));

TEST(RotationBlendSpeed, EasesALargeTurnMoreSlowlyThanAnAngleBlendWouldAtTheStart) {
    const float eased = BlendRotation(0, 160, 0.1f);
    EXPECT_GT(eased, 0.0f);
    EXPECT_LT(eased, 16.0f);
}

} // namespace
} // namespace tableviews
