/*
 * Checks the recorded command list with its clip stack, and the 2D affine map with its inverse.
 */
#include "platform/engine/DrawList.hpp"

#include <gtest/gtest.h>

namespace platform::engine {
namespace {

TEST(DrawListTest, NestedClipsIntersectAndTextsShareTheArena) {
    DrawList list;
    list.PushClip({0, 0, 100, 100});
    list.PushClip({50, 60, 100, 100});
    list.AddText("xin chào", {});
    list.PopClip();
    list.AddText("hai", {});
    list.PopClip();
    list.PopClip();  // one too many: ignored

    ASSERT_EQ(list.Clips().size(), 2u);
    // The second clip covers 50 to 150 by 60 to 160; cut by the first it ends at 100 both ways,
    // leaving 50 by 40.
    EXPECT_EQ(list.Clips()[1], (Rect{50, 60, 50, 40}));
    ASSERT_EQ(list.Texts().size(), 2u);
    EXPECT_EQ(list.TextOf(list.Texts()[0]), "xin chào");
    EXPECT_EQ(list.TextOf(list.Texts()[1]), "hai");
    // Two pushes, two texts and two pops; the extra pop records nothing.
    EXPECT_EQ(list.Commands().size(), 6u);

    list.Clear();
    EXPECT_TRUE(list.Commands().empty());
    EXPECT_TRUE(list.Texts().empty());
}

TEST(AffineTest, InverseUndoesMirroredRotatedMaps) {
    const Affine2 map = Affine2::Translation(10, -4) * Affine2::Rotation(30) * Affine2::Scale(-2, 0.5f);
    const Vec2 p{3, 7};
    const Vec2 back = map.Inverse().Apply(map.Apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);
    EXPECT_LT(map.Determinant(), 0.0f);
    // A zero scale has no inverse, so the result maps to the origin.
    EXPECT_EQ(Affine2::Scale(0, 1).Inverse().Apply(p), (Vec2{0, 0}));
}

} // namespace
} // namespace platform::engine
