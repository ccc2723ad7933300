// The small widgets of the screens, loaded from a scene file and driven as a player would.
#include "WidgetsTest.hpp"
#include "messaging/upward/Instance.hpp"
#include "messaging/upward/LobbyController.hpp"
#include "platform/engine/Objects.hpp"
#include "shell/context/ScreenContext.hpp"
#include "shell/widgets/ButtonClick.hpp"
#include "shell/widgets/HideMe.hpp"
#include "shell/widgets/LoadingIcon.hpp"
#include "shell/widgets/Root.hpp"
#include "shell/widgets/Rotate.hpp"
#include "shell/widgets/UIButton.hpp"
#include "tests/kit/CallLog.hpp"
#include "tests/kit/RecordingLobbyController.hpp"
#include "tests/kit/services/FakeServices.hpp"

namespace shell::widgets {
namespace {

using platform::engine::InputEvent;
using platform::ui::Vec2;

// Loads the scene "Widgets" and drives its widgets with clicks, pointer moves and stepped time,
// then checks what they show, report and log. Every test gets its own fixture and so a newly
// loaded scene. The registered lobby and Root::Instance are reached through their classes rather
// than the fixture, so the test that registers a lobby also takes it out again.
class SmallWidgetsTest : public testing::WidgetsTest {
protected:
    SmallWidgetsTest() { driver.LoadScene("Widgets"); }

    // Moves the held pointer to a screen point.
    void MovePointer(Vec2 point) {
        InputEvent move;
        move.kind = InputEvent::Kind::PointerMove;
        move.position = point;
        driver.backend().Push(move);
        // One frame lets the pushed event be handled before the method returns, so a caller can
        // check its effect at once.
        driver.Frames(1);
    }
};

TEST_F(SmallWidgetsTest, SceneFilesNameEveryWidgetWithItsSettings) {
    // The default is 3 seconds, so 1.5 can only have come from the scene file.
    EXPECT_EQ(driver.Get<HideMe>("Canvas/toast").waitFor, 1.5f);
    const auto& spinner = driver.Get<Rotate>("Canvas/spinner");
    EXPECT_EQ(spinner.speed, 60.0f);
    EXPECT_FALSE(spinner.rotateRight);
    const auto& icon = driver.Get<LoadingIcon>("Canvas/LoadingPanel/icon");
    EXPECT_EQ(icon.speed, 90.0f);
    EXPECT_FALSE(icon.rotateRight);
    EXPECT_NE(driver.Find("Canvas/btnSound").Get<ButtonClick>(), nullptr);
    // A UIButton reads as a button: its click is wired to the toast's HideMeNow.
    ASSERT_TRUE(driver.IsActive("Canvas/toast"));
    driver.Click("Canvas/btnHold");
    EXPECT_FALSE(driver.IsActive("Canvas/toast"));
}

TEST_F(SmallWidgetsTest, AHeldButtonTellsWhenThePointerLeavesAndComesBack) {
    auto& button = driver.Get<UIButton>("Canvas/btnHold");
    std::vector<bool> reports;
    button.onPressed = [&reports](bool pressed) { reports.push_back(pressed); };
    // Taken once before the press; the later moves are offsets from this point.
    const Vec2 centre = driver.ScreenPointOf("Canvas/btnHold");

    driver.Press("Canvas/btnHold");
    EXPECT_TRUE(button.pointerDown);
    MovePointer(centre + Vec2{400, 0});
    MovePointer(centre);
    // True for the press, false on leaving with the button held, true on coming back.
    EXPECT_EQ(reports, (std::vector<bool>{true, false, true}));
    driver.Release();
    EXPECT_EQ(reports, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(button.pointerDown);

    // Passing over it without a press reports nothing.
    MovePointer(centre + Vec2{400, 0});
    MovePointer(centre);
    EXPECT_EQ(reports.size(), 4u);
}

TEST_F(SmallWidgetsTest, TheClickSoundPlaysThroughTheLobbyWhenThereIsOne) {
    testkit::CallLog log;
    // No lobby is registered yet, and the click has to go through without one.
    driver.Click("Canvas/btnSound");
    EXPECT_TRUE(log.Calls().empty());

    auto lobby = std::make_shared<testkit::RecordingLobbyController>(log);
    using Lobbies = messaging::upward::Instance<messaging::upward::LobbyController>;
    ASSERT_TRUE(Lobbies::Register(lobby));
    driver.Click("Canvas/btnSound");
    driver.Click("Canvas/btnHold"); // no ButtonClick there
    // Taken out before the lobby and the log it writes to go out of scope, so that no later test
    // finds it.
    Lobbies::Unregister(lobby.get());
    // One call for two clicks with a lobby present: btnHold adds none.
    EXPECT_EQ(log.Calls(), std::vector<std::string>{"lobby.SoundClick()"});
}

TEST_F(SmallWidgetsTest, HideMeHidesItsObjectWaitForSecondsAfterEachShow) {
    auto& holder = driver.Find("Canvas").CreateChild("note");
    // Hidden before the widget is added, so the first wait begins at the first show and not at
    // AddComponent.
    holder.SetActive(false);
    const auto& hideMe = holder.AddComponent<HideMe>();
    EXPECT_EQ(hideMe.waitFor, 3.0f) << "the default";

    holder.SetActive(true);
    // 2.95 + 0.05 = 3 seconds, so the two steps look just before the end of the wait and at it.
    driver.Advance(2.95);
    EXPECT_TRUE(holder.activeSelf());
    driver.Advance(0.05);
    EXPECT_FALSE(holder.activeSelf()) << "inactive from 3 s on";

    // Shown again: another 3 s.
    holder.SetActive(true);
    // Still shown at 2.95 seconds, so the second wait starts from zero and not from where the
    // first one ended.
    driver.Advance(2.95);
    EXPECT_TRUE(holder.activeSelf());
    driver.Advance(0.05);
    EXPECT_FALSE(holder.activeSelf());
}

TEST_F(SmallWidgetsTest, ARotatorTurnsFromItsSceneAngleOnlyWhileShown) {
    auto& spinner = driver.Find("Canvas/spinner");
    driver.Advance(1.0);
    // 30 degrees from the scene, 60 per second anticlockwise, from its first frame on.
    EXPECT_NEAR(spinner.transform().localRotation(), 90.0f, 1.5f);
    // The measured angle is the base for the checks below, so the tolerance above does not carry
    // over into them.
    const float shown = spinner.transform().localRotation();
    spinner.SetActive(false);
    driver.Advance(1.0);
    EXPECT_EQ(spinner.transform().localRotation(), shown);
    spinner.SetActive(true);
    driver.Advance(0.5);
    // Half a second at 60 degrees per second adds 30; the hidden second adds nothing.
    EXPECT_NEAR(spinner.transform().localRotation(), shown + 30.0f, 1e-3f);
}

TEST_F(SmallWidgetsTest, ALoadingPanelClosedOfflineWithoutAPopupOwnerLogsTheAlert) {
    platform::services::FakeServices services;
    // A named local lives to the end of the test; a temporary would be gone before the panel is
    // shown.
    const shell::context::ScreenContext context(driver.engine(), services.Get());
    services.reachability.reachable = false;
    auto& panel = driver.Find("Canvas/LoadingPanel");
    panel.SetActive(true);
    driver.Get<LoadingIcon>("Canvas/LoadingPanel/icon").Show();
    // Long enough for the panel to give up waiting and close by itself.
    driver.Advance(30.0);
    EXPECT_FALSE(panel.activeSelf());
    const auto lines = driver.Log();
    // Exactly one line, so an alert logged again on each frame would fail here.
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const std::string& line) { return line.find(LoadingIcon::OfflineAlert) != std::string::npos; }),
              1);
}

TEST_F(SmallWidgetsTest, RootMarksTheLiveSceneOnly) {
    // An assertion that ends the test, because the next line dereferences the instance.
    ASSERT_NE(Root::Instance.Get(), nullptr);
    EXPECT_EQ(&Root::Instance->gameObject(), &driver.Find("Canvas"));
    // The new scene replaces the one that holds Canvas, and the instance has to become null and
    // not keep pointing at the old object.
    driver.LoadScene("Empty");
    EXPECT_EQ(Root::Instance.Get(), nullptr);
}

} // namespace
} // namespace shell::widgets
