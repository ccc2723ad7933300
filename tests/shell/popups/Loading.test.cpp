#include "platform/ui/Slider.hpp"
#include "tests/shell/popups/PopupsFixture.hpp"

namespace shell::popups::testing {
namespace {

TEST_F(PopupsTest, TheLoadingSpinnerAndTheProgressBarShowAndHide) {
    popups().ShowLoading();
    EXPECT_TRUE(Shown("loadingIcon"));
    popups().HideLoading();
    driver.Advance(0.05);
    EXPECT_TRUE(Shown("loadingIcon"));
    driver.Advance(0.1);
    EXPECT_FALSE(Shown("loadingIcon"));

    popups().ShowProgress(0.4f);
    EXPECT_TRUE(Shown("progressPanel"));
    EXPECT_FLOAT_EQ(driver.Get<platform::ui::Slider>(At("progressPanel/sliderProgress")).value(), 0.4f);
    popups().HideProgress();
    EXPECT_FALSE(Shown("progressPanel"));
}

} // namespace
} // namespace shell::popups::testing
