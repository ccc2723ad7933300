#include "tests/shell/popups/PopupsFixture.hpp"

namespace shell::popups::testing {
namespace {

constexpr std::string_view ToastText = "toastPanel/toastText";
// The toast panel is 84 high; on a 1920 x 1080 screen the canvas is 1080 high, so the panel
// rests just above the top edge at 540 + 42 and comes down to 540 - 42.
constexpr float Above = 582.0f;
constexpr float Down = 498.0f;
// A tween made in one frame first moves in the next.
constexpr double Frame = 1.0 / 60.0;

class ToastTest : public PopupsTest {
protected:
    [[nodiscard]] float ToastY() const { return driver.Find(At("toastPanel")).transform().anchoredPosition().y; }
};

TEST_F(ToastTest, SlidesInHoldsItsTimeAndSlidesOut) {
    popups().ShowToast("Nhận thưởng thành công", 3.0f);
    EXPECT_EQ(TextAt(ToastText), "Nhận thưởng thành công");
    EXPECT_FLOAT_EQ(ToastY(), Above);

    driver.Advance(0.25);
    EXPECT_GT(ToastY(), Down);
    EXPECT_LT(ToastY(), Above);
    driver.Advance(0.25 + Frame);
    EXPECT_FLOAT_EQ(ToastY(), Down);
    driver.Advance(2.9);
    EXPECT_FLOAT_EQ(ToastY(), Down);
    driver.Advance(0.35);
    EXPECT_GT(ToastY(), Down);
    driver.Advance(0.25);
    EXPECT_FLOAT_EQ(ToastY(), Above);
}

TEST_F(ToastTest, ASecondToastWhileOneIsDownOnlyChangesItsText) {
    popups().ShowToast("A", 3.0f);
    driver.Advance(1.0);
    popups().ShowToast("B", 3.0f);
    EXPECT_EQ(TextAt(ToastText), "B");
    EXPECT_FLOAT_EQ(ToastY(), Down);
    // Up at the time planned for A: 0.5 s in, 3 s held, 0.5 s out.
    driver.Advance(3.0 + Frame);
    EXPECT_FLOAT_EQ(ToastY(), Above);
    EXPECT_EQ(TextAt(ToastText), "B");
}

TEST_F(ToastTest, AToastWhileTheLastOneSlidesOutDoesNotStartAgain) {
    popups().ShowToast("A", 1.0f);
    driver.Advance(1.7);
    const float leaving = ToastY();
    ASSERT_GT(leaving, Down);
    ASSERT_LT(leaving, Above);
    popups().ShowToast("B", 3.0f);
    driver.Advance(0.5);
    EXPECT_FLOAT_EQ(ToastY(), Above);
    EXPECT_EQ(TextAt(ToastText), "B");
}

TEST_F(ToastTest, ANewToastAfterTheFirstHasLeftSlidesInAgain) {
    popups().ShowToast("A", 1.0f);
    driver.Advance(2.5);
    ASSERT_FLOAT_EQ(ToastY(), Above);
    popups().ShowToast("B", 1.0f);
    driver.Advance(0.5 + Frame);
    EXPECT_FLOAT_EQ(ToastY(), Down);
    EXPECT_EQ(TextAt(ToastText), "B");
}

TEST_F(ToastTest, TheSlideFollowsTheScreensTopEdge) {
    driver.SetScreenSize(1440, 1080); // 4:3: the canvas is 1920 x 1440
    driver.Frames(2);
    popups().ShowToast("A", 1.0f);
    EXPECT_FLOAT_EQ(ToastY(), 720.0f + 42.0f);
    driver.Advance(0.5 + Frame);
    EXPECT_FLOAT_EQ(ToastY(), 720.0f - 42.0f);
}

TEST_F(ToastTest, ASlotJackpotShowsAsAThreeSecondToastAfterTwoSeconds) {
    popups().JackpotSlot("<color=yellow>Nổ hũ</color> 1.000.000");
    driver.Advance(1.9);
    EXPECT_FLOAT_EQ(ToastY(), 2000.0f); // where the prefab keeps it
    driver.Advance(0.1 + 0.5 + Frame);
    EXPECT_EQ(TextAt(ToastText), "<color=yellow>Nổ hũ</color> 1.000.000");
    EXPECT_FLOAT_EQ(ToastY(), Down);
    driver.Advance(3.0);
    EXPECT_LT(ToastY(), Above);
    driver.Advance(0.5);
    EXPECT_FLOAT_EQ(ToastY(), Above);
}

} // namespace
} // namespace shell::popups::testing
