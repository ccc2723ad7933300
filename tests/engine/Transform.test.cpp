/*
 * Checks the conversion between local and world space, and the way rects resolve against their
 * parent. The chain tests place a parent and a child from a table of poses and convert points
 * there and back. The rect tests give the child anchors, pivot, position and size and compare the
 * resulting local position and rect. The remaining two change a parent after its child was read,
 * because a child's cached values must follow.
 */
#include "EngineTest.hpp"

namespace platform::engine::testing {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The defaults are the identity, so an empty pair of braces means an object left in place.
struct Pose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

struct ChainCase {
    const char* name;
    Pose parent;
    Pose child;
};

class TransformTest : public EngineTest, public ::testing::WithParamInterface<ChainCase> {
protected:
    // Returns the object so that creating and placing fit in one expression.
    GameObject& Place(GameObject& object, const Pose& pose) {
        object.transform().SetLocalPosition(pose.position);
        object.transform().SetLocalRotation(pose.rotation);
        object.transform().SetLocalScale({pose.scale.x, pose.scale.y, 1});
        return object;
    }
};

TEST_P(TransformTest, WorldAndLocalConvertBothWaysUnderMirrorsAndRotations) {
    auto& parent = Place(scene().CreateRoot("parent"), GetParam().parent);
    auto& child = Place(parent.CreateChild("child"), GetParam().child);
    const Transform& transform = child.transform();
    for (const Vec2 point : {Vec2{0, 0}, Vec2{10, 0}, Vec2{-3, 7.5f}}) {
        const Vec2 world = transform.TransformPoint(point);
        // The child's map is applied first and the parent's second. Swapping them gives another
        // point once the parent is rotated or mirrored.
        ExpectNear(transform.InverseTransformPoint(world), point);
        // The same point through the parent's map of the child's local map.
        ExpectNear(parent.transform().TransformPoint(transform.LocalMatrix().Apply(point)), world);
        const Vec2 vector = transform.TransformVector(point);
        ExpectNear(transform.InverseTransformVector(vector), point);
    }
    // Placing the child at a world point lands it there.
    child.transform().SetPosition(Vec2{123, -45});
    // The child has to store the point as seen from its parent, so this also runs the parent's map
    // backwards.
    ExpectNear(child.transform().position().xy(), {123, -45});
    // A negative determinant means mirrored. Two mirrorings cancel, hence the != between the two
    // signs. In bothMirrored the parent's scale is -1 * -1 = 1, which is a half turn and no
    // mirror, so the child's -0.5 * 3 alone makes the result negative.
    EXPECT_EQ(transform.WorldMatrix().Determinant() < 0, (GetParam().parent.scale.x * GetParam().parent.scale.y < 0) !=
                                                             (GetParam().child.scale.x * GetParam().child.scale.y < 0));
}

// The last argument names each test after its case, so names must be unique and hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Chains, TransformTest,
    ::testing::Values(ChainCase{"plain", {}, {}},
                      ChainCase{"mirroredParent", {{100, 0}, 0, {-1, 1}}, {{10, 5}, 30, {1, 1}}},
                      ChainCase{"mirroredChildRotatedParent", {{0, 0}, 90, {2, 2}}, {{4, 0}, 0, {1, -1}}},
                      ChainCase{"bothMirrored", {{-640, -360}, 45, {-1, -1}}, {{0, 10}, -20, {-0.5f, 3}}},
                      ChainCase{"squashed", {{5, 5}, 180, {0.25f, 4}}, {{-8, 2}, 270, {-1, 1}}}),
    [](const auto& named) { return std::string(named.param.name); });

using TransformFollowTest = EngineTest;

TEST_F(TransformFollowTest, MirroredParentsFlipTheirChildrenAndMoveThemWhenTheyMove) {
    auto& seat = scene().CreateRoot("seat");
    seat.transform().SetLocalScale({-1, 1, 1});
    auto& label = seat.CreateChild("label");
    label.transform().SetLocalPosition(Vec2{10, 0});
    // This read comes before the seat is moved, so that there is a cached map to go stale.
    ExpectNear(label.transform().position().xy(), {-10, 0});
    seat.transform().SetLocalPosition(Vec2{100, 0});
    ExpectNear(label.transform().position().xy(), {90, 0}); // the cached map followed the parent
    // The mirrored x axis points to the left, which reads as half a turn.
    EXPECT_NEAR(label.transform().rotation(), 180.0f, 1e-3);
}

// The fields from anchorMin to sizeDelta are set on the child; local and rect are the expected
// results, with rect measured from the child's pivot.
struct RectCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vec2 local;
    Rect rect;
};

class RectTest : public EngineTest, public ::testing::WithParamInterface<RectCase> {};

// The parent: 200 x 100 around its centre.
TEST_P(RectTest, ARectResolvesAgainstItsParentsRect) {
    auto& parent = scene().CreateRoot("parent");
    parent.transform().MakeRect();
    parent.transform().SetSizeDelta({200, 100});
    auto& child = parent.CreateChild("child");
    child.transform().MakeRect();
    const auto& c = GetParam();
    child.transform().SetAnchors(c.anchorMin, c.anchorMax);
    child.transform().SetPivot(c.pivot);
    child.transform().SetAnchoredPosition(c.anchored);
    child.transform().SetSizeDelta(c.sizeDelta);
    // For topLeft the anchor is the parent's corner (-100, 50), and adding (5, -5) gives (-95,
    // 45). For stretch the size is the anchored span plus sizeDelta: 200 - 20 = 180 by 100 - 10 =
    // 90.
    ExpectNear(child.transform().localPosition().xy(), c.local);
    EXPECT_EQ(child.transform().rect(), c.rect);

    // Setting the local position moves the anchored position by the same amount.
    child.transform().SetLocalPosition(c.local + Vec2{1, 2});
    // With anchors and size unchanged, the two positions differ by a fixed offset: for topLeft,
    // local (-94, 47) goes with anchored (6, -3).
    ExpectNear(child.transform().anchoredPosition(), c.anchored + Vec2{1, 2});
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, RectTest,
    ::testing::Values(
        RectCase{"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {50, 40}, {10, 20}, {-25, -20, 50, 40}},
        RectCase{"stretch", {0, 0}, {1, 1}, {.5f, .5f}, {3, 0}, {-20, -10}, {3, 0}, {-90, -45, 180, 90}},
        RectCase{"topLeft", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {40, 20}, {-95, 45}, {0, -20, 40, 20}},
        RectCase{"rightEdge", {1, 0}, {1, 1}, {1, .5f}, {0, 0}, {30, 0}, {100, 0}, {-30, -50, 30, 100}}),
    [](const auto& named) { return std::string(named.param.name); });

TEST_F(TransformFollowTest, AStretchedRectFollowsItsParentsSize) {
    auto& parent = scene().CreateRoot("parent");
    parent.transform().MakeRect();
    auto& child = parent.CreateChild("child");
    child.transform().MakeRect();
    child.transform().SetAnchors({0, 0}, {1, 1});
    child.transform().SetSizeDelta({0, 0});
    parent.transform().SetSizeDelta({1920, 1080});
    // Anchors at both corners with no sizeDelta give the parent's own size; a centred pivot puts
    // the left edge at -1920 / 2 = -960.
    EXPECT_EQ(child.transform().rect(), (Rect{-960, -540, 1920, 1080}));
    parent.transform().SetSizeDelta({1280, 720});
    EXPECT_EQ(child.transform().rect(), (Rect{-640, -360, 1280, 720}));
}

} // namespace
} // namespace platform::engine::testing
