/*
 * Runs a loading icon inside its panel on a headless engine and counts frames until the panel
 * closes. At 60 frames a second the counts stand for times, so they are compared exactly. Fake
 * reachability decides whether a close raises an alert, and a recording popup controller,
 * registered for the fixture's lifetime, logs the alert's text.
 */
#include "shell/widgets/LoadingIcon.hpp"

#include "messaging/upward/Instance.hpp"
#include "shell/context/ScreenContext.hpp"
#include "tests/engine/EngineTest.hpp"
#include "tests/kit/RecordingUIController.hpp"
#include "tests/kit/services/FakeServices.hpp"

namespace shell::widgets {
namespace {

using Popups = messaging::upward::Instance<messaging::upward::UIController>;

class LoadingIconTest : public platform::engine::testing::EngineTest {
protected:
    LoadingIconTest()
        : panel(scene().CreateRoot("LoadingPanel")), icon(panel.CreateChild("icon").AddComponent<LoadingIcon>()) {
        Popups::Register(popups);
    }
    // The registration is process-wide, so it is taken back before the controller goes and does
    // not reach the next test.
    ~LoadingIconTest() override { Popups::Unregister(popups.get()); }

    void Show() {
        // The panel is activated before the icon is told to show, since the icon is its child and
        // inactive along with it.
        panel.SetActive(true);
        icon.Show();
    }
    // Frames at 60 fps until the panel closes; the frames it took, or -1 within the limit.
    int FramesUntilClosed(int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            Frames(1);
            if (!panel.activeSelf()) {
                return frame;
            }
        }
        return -1;
    }

    platform::services::FakeServices services;
    shell::context::ScreenContext context{*engine, services.Get()};
    testkit::CallLog log;
    // The controller writes to log, which must therefore be declared first.
    std::shared_ptr<testkit::RecordingUIController> popups = std::make_shared<testkit::RecordingUIController>(log);
    platform::engine::GameObject& panel;
    LoadingIcon& icon;
};

TEST_F(LoadingIconTest, APanelNobodyHidesClosesAfter30Seconds) {
    Show();
    // 30 s at 60 frames a second is 1800 frames; the limit of 2000 leaves room to notice a late
    // close.
    EXPECT_EQ(FramesUntilClosed(2000), 1800);
    EXPECT_TRUE(log.Calls().empty()) << "no alert while online";
}

TEST_F(LoadingIconTest, HidingClosesThePanelATenthOfASecondLater) {
    Show();
    Frames(120);
    icon.Hide();
    // 0.1 s is 6 frames. Only 2 s of the 30 had passed, so the time-out cannot be what closed it.
    EXPECT_EQ(FramesUntilClosed(100), 6);
    EXPECT_TRUE(log.Calls().empty());
}

TEST_F(LoadingIconTest, ClosingWhileOfflineShowsTheCentredOfflineAlert) {
    services.reachability.reachable = false;
    Show();
    EXPECT_EQ(FramesUntilClosed(2000), 1800);
    EXPECT_EQ(log.Calls(), std::vector<std::string>{"Alert(Không có kết nối mạng, vui lòng thử lại sau,true)"});
    Show();
    icon.Hide();
    // The second showing closes through Hide, not the time-out, and raises the alert as well.
    EXPECT_EQ(FramesUntilClosed(10), 6);
    EXPECT_EQ(log.Calls().size(), 2u) << "every close while offline";
}

TEST_F(LoadingIconTest, ItTurnsAtItsSpeedWhileShownAndTheTimeOutWaitsWhileHidden) {
    icon.speed = 90;
    Show();
    Frames(30);
    // 30 frames are half a second, so 90 degrees a second gives 45, negative for clockwise.
    EXPECT_NEAR(icon.transform().localRotation(), -45.0f, 1e-3) << "clockwise by default";
    icon.rotateRight = false;
    Frames(60);
    // A full second the other way adds 90 to -45.
    EXPECT_NEAR(icon.transform().localRotation(), 45.0f, 1e-3);

    panel.SetActive(false);
    Frames(3000);
    EXPECT_NEAR(icon.transform().localRotation(), 45.0f, 1e-3);
    // The 90 frames shown took 1.5 s off the 30; the 3000 hidden frames, 50 s, took nothing.
    EXPECT_NEAR(icon.timeOut(), 30.0 - 1.5, 1e-6);
}

} // namespace
} // namespace shell::widgets
