// Overlap tests: inside, apart, touching (which counts), corner regions that only the
// right axis separates, rotated and degenerate shapes, and input that is not a number.
#include "platform/collision/SeparatingAxis.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace platform::collision {
namespace {

// Ordered comparisons with NaN are false, so a test that only looks for a gap would never find one
// and report a hit. The tables expect a miss.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The square [-1, 1] x [-1, 1], optionally turned about its centre.
[[nodiscard]] Polygon UnitSquare(double rotationDegrees = 0) {
    // Rectangle takes the centre and the full width and height, hence 2 by 2 for sides that reach
    // 1 each way.
    auto square = Polygon::Rectangle(0, 0, 2, 2);
    square.SetRotation(rotationDegrees);
    return square;
}

// Runs each row through both entry points, which must agree. The corner rows measure from (4, 5)
// to the corner (1, 1), a distance of 5. With radius 4.999 the circle still overlaps the square on
// the x and y axes, so only the axis through the corner can tell them apart. For the circle at
// (1.2, 1.2), the upright corner is about 0.283 away, within 0.3, while the nearest edge of the
// turned square is about 0.697 away.
TEST(CircleAgainstPolygonTest, CaseTable) {
    struct Case {
        const char* name;
        double x, y, radius;
        double squareRotation;
        bool overlaps;
    };
    const Case cases[] = {
        {"centre inside", 0, 0, 0.5, 0, true},
        {"far to the right", 5, 0, 1, 0, false},
        {"touching the right edge", 2, 0, 1, 0, true},
        {"a hair off the right edge", 2.000001, 0, 1, 0, false},
        {"touching only the corner point", 1, 3, 2, 0, true},
        {"reaching the corner at distance 5 (3-4-5)", 4, 5, 5.001, 0, true},
        {"off the corner inside the corner's bounding box", 4, 5, 4.999, 0, false},
        {"circle holds the square", 0, 0, 10, 0, true},
        {"square holds the circle", 0.2, -0.3, 0.1, 0, true},
        {"overlaps the upright square's corner", 1.2, 1.2, 0.3, 0, true},
        {"clear of the same square turned 45 degrees", 1.2, 1.2, 0.3, 45, false},
        {"negative radius counts by its size", 2, 0, -1, 0, true},
        {"centre not a number", NaN, 0, 1, 0, false},
        {"radius not a number", 0, 0, NaN, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Circle circle(c.x, c.y, c.radius);
        const auto square = UnitSquare(c.squareRotation);
        CollisionResult result;
        EXPECT_EQ(TestCircleAgainstPolygon(circle, square, result), c.overlaps);
        EXPECT_EQ(TestPolygonAgainstShape(square, circle, result), c.overlaps) << "the same through the polygon";
    }
}

// All four vertices coincide, so the edges have no length and give no direction to test along.
// With the circle's centre on the point as well, the line from centre to vertex has no length
// either; that still counts as a hit, with overlap 0.
TEST(CircleAgainstPolygonTest, ZeroSizedBoxIsAPoint) {
    const auto point = Polygon::Rectangle(0, 0, 0, 0);
    CollisionResult result;
    EXPECT_TRUE(TestCircleAgainstPolygon(Circle(0.5, 0, 1), point, result));
    EXPECT_TRUE(TestCircleAgainstPolygon(Circle(0, 0, 1), point, result)) << "centre on the point";
    EXPECT_EQ(result.overlap, 0);
    EXPECT_FALSE(TestCircleAgainstPolygon(Circle(2, 0, 1), point, result));
    // The segment runs from (0, -2) to (0, 2). A circle of radius 1 at y 3.5 reaches down only to
    // 2.5, yet it straddles the segment in x, so the miss has to be found along the length.
    const auto segment = Polygon::Rectangle(0, 0, 0, 4);
    EXPECT_FALSE(TestCircleAgainstPolygon(Circle(0, 3.5, 1), segment, result)) << "beyond the segment's end";
    EXPECT_TRUE(TestCircleAgainstPolygon(Circle(0.5, 1, 1), segment, result));
}

// Each pair is tested in both orders, because the separating axis may belong to either shape. The
// square turned 45 degrees at (2.2, 2.2) starts at x 0.786, so x and y both overlap; along the
// diagonal its face lies at 3.111 - 1 = 2.111, beyond the corner at 1.414. At (1.6, 1.6) the face
// lies at 1.263 and the two overlap.
TEST(PolygonAgainstShapeTest, CaseTable) {
    struct Case {
        const char* name;
        double x, y, width, height, rotation;
        bool overlaps;
    };
    const Case cases[] = {
        {"half over", 1.5, 0, 2, 2, 0, true},
        {"sharing an edge", 2, 0, 2, 2, 0, true},
        {"sharing a corner", 2, 2, 2, 2, 0, true},
        {"a hair apart", 2.000001, 0, 2, 2, 0, false},
        {"turned square clear of the corner", 2.2, 2.2, 2, 2, 45, false},
        {"turned square over the corner", 1.6, 1.6, 2, 2, 45, true},
        {"holds the square", 0, 0, 10, 10, 30, true},
        {"segment beside the square", 5, 0, 0, 10, 0, false},
        {"segment through the square", 0.5, 0, 0, 10, 0, true},
        {"point inside", 0.5, 0.5, 0, 0, 0, true},
        {"point outside", 1.5, 0.5, 0, 0, 0, false},
        {"position not a number", NaN, 0, 2, 2, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto other = Polygon::Rectangle(c.x, c.y, c.width, c.height);
        other.SetRotation(c.rotation);
        const auto square = UnitSquare();
        CollisionResult result;
        EXPECT_EQ(TestPolygonAgainstShape(square, other, result), c.overlaps);
        EXPECT_EQ(TestPolygonAgainstShape(other, square, result), c.overlaps) << "symmetric";
    }
}

// Both segments lie on x = 0, so the axis across them always shows contact. Lengthwise, lower
// covers -1 to 1, the distant one 4 to 6 and the overlapping one 0.5 to 2.5.
TEST(PolygonAgainstShapeTest, FlatAndPointPolygonsAreSeparatedAlongTheirLength) {
    const auto lower = Polygon::Rectangle(0, 0, 0, 2);
    CollisionResult result;
    EXPECT_FALSE(TestPolygonAgainstShape(lower, Polygon::Rectangle(0, 5, 0, 2), result)) << "collinear, apart";
    EXPECT_TRUE(TestPolygonAgainstShape(lower, Polygon::Rectangle(0, 1.5, 0, 2), result)) << "collinear, overlapping";
    const auto point = Polygon::Rectangle(1, 1, 0, 0);
    EXPECT_TRUE(TestPolygonAgainstShape(point, Polygon::Rectangle(1, 1, 0, 0), result));
    EXPECT_FALSE(TestPolygonAgainstShape(point, Polygon::Rectangle(2, 1, 0, 0), result));
}

TEST(SeparatingAxisTest, ResultMovesTheFirstShapeOutAndFlipMovesTheOther) {
    const auto square = UnitSquare();
    // The circle covers x from 0.5 to 2.5 and the square ends at 1, so the shortest way out for
    // the circle is 0.5 to the right.
    const Circle circle(1.5, 0, 1);
    CollisionResult result;
    ASSERT_TRUE(TestCircleAgainstPolygon(circle, square, result));
    EXPECT_DOUBLE_EQ(result.overlap, 0.5);
    EXPECT_DOUBLE_EQ(result.separationX, 0.5);
    EXPECT_DOUBLE_EQ(result.separationY, 0);

    // The flip argument turns the separation round, so it now moves the polygon instead of the
    // circle.
    ASSERT_TRUE(TestCircleAgainstPolygon(circle, square, result, true));
    EXPECT_DOUBLE_EQ(result.separationX, -0.5);
    ASSERT_TRUE(TestPolygonAgainstShape(square, circle, result));
    EXPECT_DOUBLE_EQ(result.separationX, -0.5) << "the polygon is the shape moved";

    // The other box covers y from 0.75 to 2.75. The overlap is 0.25 in y but 2 in x; the smaller
    // one wins, and the square moves down.
    ASSERT_TRUE(TestPolygonAgainstShape(square, Polygon::Rectangle(0, 1.75, 2, 2), result));
    EXPECT_DOUBLE_EQ(result.overlap, 0.25);
    EXPECT_DOUBLE_EQ(result.unitVectorX, 0);
    EXPECT_DOUBLE_EQ(result.unitVectorY, -1);
}

// The fields start with values that no call here would produce, so a write on a miss would show. A
// caller should read the result only after a call returned true.
TEST(SeparatingAxisTest, AMissLeavesTheSharedResultAsItWas) {
    CollisionResult result{.overlap = 7, .unitVectorX = 1, .unitVectorY = 0, .separationX = 7, .separationY = 0};
    EXPECT_FALSE(TestCircleAgainstPolygon(Circle(9, 9, 1), UnitSquare(), result));
    EXPECT_FALSE(TestPolygonAgainstShape(UnitSquare(), Polygon::Rectangle(9, 9, 1, 1), result));
    EXPECT_EQ(result.overlap, 7);
    EXPECT_EQ(result.separationX, 7);
}

} // namespace
} // namespace platform::collision
