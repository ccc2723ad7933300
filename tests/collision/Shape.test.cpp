// Placement of shapes: rectangle vertex order, in-place resizing, rotation in both units,
// and the cached world vertices.
#include "platform/collision/Circle.hpp"
#include "platform/collision/Polygon.hpp"
#include "platform/collision/SeparatingAxis.hpp"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace platform::collision {
namespace {

// The size check guards the indexing below; being an ASSERT it leaves only this helper, and the
// calling test runs on. A tolerance of 0 demands exact coordinates.
void ExpectVertices(const std::vector<Point>& actual, const std::vector<Point>& expected, double tolerance = 0) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(actual[i].x, expected[i].x, tolerance);
        EXPECT_NEAR(actual[i].y, expected[i].y, tolerance);
    }
}

TEST(PolygonTest, RectangleFactoryOrdersVerticesCounterClockwise) {
    const auto centred = Polygon::Rectangle(5, 6, 4, 2);
    ExpectVertices(centred.Vertices(), {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}});
    EXPECT_EQ(centred.X(), 5);
    EXPECT_EQ(centred.Y(), 6);
    ExpectVertices(centred.TransformedVertices(), {{3, 5}, {7, 5}, {7, 7}, {3, 7}});

    // With the last argument false, the position is the corner of least x and y instead of the
    // centre.
    const auto anchored = Polygon::Rectangle(5, 6, 4, 2, false);
    ExpectVertices(anchored.Vertices(), {{0, 0}, {4, 0}, {4, 2}, {0, 2}});
    ExpectVertices(anchored.TransformedVertices(), {{5, 6}, {9, 6}, {9, 8}, {5, 8}});
}

TEST(PolygonTest, UpdateRectangleRewritesTheLocalVerticesOnly) {
    struct Case {
        const char* name;
        bool centred;
        std::vector<Point> vertices;
    };
    const Case cases[] = {
        {"centred", true, {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}}},
        {"anchored", false, {{0, 0}, {4, 0}, {4, 2}, {0, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto box = Polygon::Rectangle(10, 20, 1, 1);
        // Kept to show that resizing reuses the vertex storage; a reallocation would change the
        // pointer.
        const Point* storage = box.Vertices().data();
        Polygon::updateRectangle(box, 4, 2, c.centred);
        ExpectVertices(box.Vertices(), c.vertices);
        EXPECT_EQ(box.Vertices().data(), storage) << "the vertices are rewritten in place";
        EXPECT_EQ(box.X(), 10);
        EXPECT_EQ(box.Y(), 20);
    }
    auto box = Polygon::Rectangle(0, 0, 1, 1);
    Polygon::updateRectangle(box, 4, 2);
    SCOPED_TRACE("centred when not said");
    ExpectVertices(box.Vertices(), {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}});
}

// Resizing changes the local vertices but not the cached world ones, so a caller must set a
// transform property afterwards for collision tests to see the new size. The probe covers x from 1
// to 2: the old box ends at 0.5, the new one at 2.
TEST(PolygonTest, ANewSizeCountsFromTheNextTransformChange) {
    auto box = Polygon::Rectangle(0, 0, 1, 1);
    const Circle probe(1.5, 0, 0.5); // touches a 4-wide box, misses the 1-wide one
    CollisionResult result;
    ASSERT_FALSE(TestCircleAgainstPolygon(probe, box, result));

    Polygon::updateRectangle(box, 4, 2);
    EXPECT_FALSE(TestCircleAgainstPolygon(probe, box, result)) << "the cached world vertices still hold the old size";
    box.SetX(0);
    EXPECT_TRUE(TestCircleAgainstPolygon(probe, box, result)) << "setting x, even unchanged, refreshes";
    ExpectVertices(box.TransformedVertices(), {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}});
}

TEST(ShapeTest, RotationIsKeptInDegreesAndRadians) {
    auto box = Polygon::Rectangle(10, 20, 4, 2);
    // The setter takes radians and returns the angle in degrees.
    EXPECT_NEAR(box.set_rotation_rad(std::numbers::pi / 2), 90, 1e-12);
    EXPECT_NEAR(box.Rotation(), 90, 1e-12);
    EXPECT_EQ(box.RotationRad(), std::numbers::pi / 2);
    // (x, y) turns to (-y, x) before the move to (10, 20).
    ExpectVertices(box.TransformedVertices(), {{11, 18}, {11, 22}, {9, 22}, {9, 18}}, 1e-12);

    // Replaces the earlier quarter turn and does not add to it: the local vertex (-2, -1) becomes
    // (2, 1) and lands on (12, 21).
    box.SetRotation(180);
    EXPECT_NEAR(box.RotationRad(), std::numbers::pi, 1e-15);
    ExpectVertices(box.TransformedVertices(), {{12, 21}, {8, 21}, {8, 19}, {12, 19}}, 1e-12);
}

// The unequal scales make the order visible. (-1, -1) scales to (-2, -3) and then turns to (3,
// -2); turning first would give (2, -3).
TEST(ShapeTest, ScaleAppliesBeforeRotation) {
    auto box = Polygon::Rectangle(0, 0, 2, 2);
    box.SetScale(2, 3);
    box.SetRotation(90);
    ExpectVertices(box.TransformedVertices(), {{3, -2}, {3, 2}, {-3, 2}, {-3, -2}}, 1e-12);

    Circle circle(0, 0, 5);
    // The y scale of 7 would give 35, so the expected 10 can only come from x.
    circle.SetScale(2, 7);
    EXPECT_EQ(circle.TransformedRadius(), 10) << "only the x scale applies";
}

} // namespace
} // namespace platform::collision
