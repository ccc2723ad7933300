/*
 * Steps the driver's clock to either side of the moment the loading panel should close, and checks
 * that the progress panel follows its calls at once.
 */
#include "platform/ui/Slider.hpp"
#include "tests/shell/popups/PopupsFixture.hpp"

namespace shell::popups::testing {
namespace {

constexpr std::string_view Loading = "loadingIcon";
constexpr std::string_view AlertText = "alertPanel/window/alertText";

TEST_F(PopupsTest, TheLoadingPanelClosesATenthOfASecondAfterItIsHidden) {
    popups().ShowLoading();
    driver.Advance(2.0);
    EXPECT_TRUE(Shown(Loading));
    popups().HideLoading();
    // 0.08 s falls short of the tenth of a second; the next 0.04 s brings it to 0.12 s, past it.
    driver.Advance(0.08);
    EXPECT_TRUE(Shown(Loading));
    driver.Advance(0.04);
    EXPECT_FALSE(Shown(Loading));
    EXPECT_FALSE(Shown("alertPanel"));
}

TEST_F(PopupsTest, ALoadingPanelNobodyHidesClosesAfterThirtySecondsAndSaysWhenTheDeviceIsOffline) {
    // Online goes first: the alert that the offline pass leaves open would otherwise still be up
    // when the online pass expects none.
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online);
        services.reachability.reachable = online;
        popups().ShowLoading();
        // 29.9 s and then 30.1 s stand on either side of the limit.
        driver.Advance(29.9);
        EXPECT_TRUE(Shown(Loading));
        driver.Advance(0.2);
        EXPECT_FALSE(Shown(Loading));
        driver.Advance(0.5);
        EXPECT_EQ(Shown("alertPanel"), !online);
    }
    EXPECT_EQ(TextAt(AlertText), "Không có kết nối mạng, vui lòng thử lại sau");
}

TEST_F(PopupsTest, TheProgressBarShowsItsValueUntilHidden) {
    popups().ShowProgress(0.4f);
    EXPECT_TRUE(Shown("progressPanel"));
    EXPECT_FLOAT_EQ(driver.Get<platform::ui::Slider>(At("progressPanel/sliderProgress")).value(), 0.4f);
    popups().HideProgress();
    EXPECT_FALSE(Shown("progressPanel"));
}

} // namespace
} // namespace shell::popups::testing
