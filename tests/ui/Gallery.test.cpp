// The widget gallery (assets/scenes/gallery.json) loaded from the project's files with the
// project's sprites, and driven as a player would.
#include "platform/ui/Animator.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/ParticleSystem.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/testing/UiDriver.hpp"

#include <gtest/gtest.h>

namespace platform::ui::testing {
namespace {

class GalleryTest : public ::testing::Test {
protected:
    GalleryTest() {
        // The sprites are loaded before the scene whose widgets name them.
        driver.LoadSprites();
        driver.LoadScene("gallery");
    }
    UiDriver driver;
};

// Goes through the widgets in one scene without resetting it, so later steps run on what earlier
// ones left behind.
TEST_F(GalleryTest, EveryWidgetAnswersThePlayer) {
    driver.Click("Canvas/ColumnA/btnPrimary");
    EXPECT_EQ(driver.Text("Canvas/ColumnC/toast"), "Đã bấm <b>Đăng nhập</b>");
    EXPECT_FALSE(driver.Interactable("Canvas/ColumnA/btnDisabled"));

    // The tabs exclude each other: turning one on must turn the other off without a click on it.
    driver.SetToggle("Canvas/ColumnB/tabs/tabMonth", true);
    EXPECT_FALSE(driver.Get<Toggle>("Canvas/ColumnB/tabs/tabWeek").isOn());
    driver.SetToggle("Canvas/ColumnB/sound", false);

    // The slider drives the loading bar through a call wired in the file.
    driver.DragBy("Canvas/ColumnB/volume/Handle Area/Handle", {-208, 0});
    // Only the handle is dragged. The bar's fill is checked as well because it shows that the
    // wired call ran and passed on the slider's value.
    EXPECT_NEAR(driver.Get<Slider>("Canvas/ColumnB/volume").value(), 0.2f, 0.01f);
    EXPECT_NEAR(driver.Get<Image>("Canvas/ColumnA/loadingBar/Fill").fillAmount(), 0.2f, 0.01f);

    driver.Type("Canvas/ColumnB/userName", "người_chơi_01");
    EXPECT_EQ(driver.Text("Canvas/ColumnB/userName"), "người_chơi_01");
    // Text returns the real content of the field, while shownText gives one asterisk for each of
    // its eight characters.
    EXPECT_EQ(driver.Text("Canvas/ColumnB/password"), "matkhau1");
    EXPECT_EQ(driver.Get<InputField>("Canvas/ColumnB/password").shownText(), "********");

    driver.Pick("Canvas/ColumnB/room", 1);
    EXPECT_EQ(driver.Text("Canvas/ColumnB/room/Label"), "Volcano");

    auto& list = driver.Get<ScrollRect>("Canvas/ColumnC/list");
    // A position of 1 is the top of the list and 0 the bottom.
    EXPECT_FLOAT_EQ(list.verticalNormalizedPosition(), 1.0f);
    // The row lies outside the viewport while the list is at the top, and the driver refuses to
    // click what a player couldn't reach.
    EXPECT_THROW(driver.Click("Canvas/ColumnC/list/Viewport/Content/row10"), DriverError);
    // A negative amount scrolls down. The second that follows lets the list come to rest before
    // its position is read.
    driver.Scroll("Canvas/ColumnC/list", -30);
    driver.Advance(1.0);
    EXPECT_NEAR(list.verticalNormalizedPosition(), 0.0f, 0.01f);

    EXPECT_EQ(driver.AnimatorState("Canvas/ColumnB/spinner"), "spin");
    // The rotation has moved below zero, so the animation ran during the steps above.
    EXPECT_LT(driver.Find("Canvas/ColumnB/spinner").transform().localRotation(), 0.0f);
    EXPECT_GT(driver.Get<ParticleSystem>("Canvas/ColumnB/bubbles").particleCount(), 0);
}

TEST_F(GalleryTest, ItDrawsEverySpriteItNamesAndFollowsTheWindow) {
    const auto& frame = driver.Frame();
    // Lower bounds rather than exact counts, so adding a widget to the scene doesn't break the
    // test.
    EXPECT_GT(frame.Quads().size(), 50u);
    EXPECT_GT(frame.Texts().size(), 30u);
    driver.SetScreenSize(1280, 720);
    // The background is centred, so its point is half of the new size: 1280 / 2 and 720 / 2.
    const Vec2 corner = driver.ScreenPointOf("Canvas/Background");
    EXPECT_FLOAT_EQ(corner.x, 640);
    EXPECT_FLOAT_EQ(corner.y, 360);
    // Clicking after the resize shows that hit testing uses the new layout too.
    EXPECT_NO_THROW(driver.Click("Canvas/ColumnA/btnDanger"));
}

} // namespace
} // namespace platform::ui::testing
