/*
 * Drives the alert panel by taps and simulated time, and checks which text it shows and what is
 * left in the queue. ShowSequenceMsg fills listMsg, and the message on display stays at its front
 * until its alert closes; then it is dropped and the next one opens after a short pause. A plain
 * Alert uses the same panel without touching the queue. The tests move time on by hand, so the
 * waits between steps are part of what they check.
 */
#include "platform/ui/Text.hpp"
#include "tests/shell/popups/PopupsFixture.hpp"

namespace shell::popups::testing {
namespace {

using platform::ui::Text;
using platform::ui::TextAnchor;

constexpr std::string_view AlertPanel = "alertPanel";
constexpr std::string_view AlertText = "alertPanel/window/alertText";
constexpr std::string_view CloseAlert = "alertPanel/window/btnCloseAlert";

class AlertsTest : public PopupsTest {
protected:
    // Tells the two uses of the panel apart: messages of a sequence are centred, while an Alert
    // with false as its second argument is aligned to the left.
    [[nodiscard]] TextAnchor Alignment() { return driver.Get<Text>(At(AlertText)).alignment(); }
};

TEST_F(AlertsTest, ASequenceShowsItsMessagesOneAfterTheOtherAsTheAlertCloses) {
    popups().ShowSequenceMsg({"Thư thứ nhất", "Thư thứ hai", "Thư thứ ba"});
    driver.Advance(0.5);
    ASSERT_TRUE(Shown(AlertPanel));
    EXPECT_EQ(TextAt(AlertText), "Thư thứ nhất");
    EXPECT_EQ(Alignment(), TextAnchor::MiddleCenter);

    for (const std::string_view next : {"Thư thứ hai", "Thư thứ ba"}) {
        SCOPED_TRACE(next);
        Click(CloseAlert);
        // These two steps bracket the pause between messages: 0.4 s after the tap the panel is
        // hidden, and at 0.55 s the next message is up.
        driver.Advance(0.4);
        EXPECT_FALSE(Shown(AlertPanel));
        driver.Advance(0.15);
        ASSERT_TRUE(Shown(AlertPanel));
        EXPECT_EQ(TextAt(AlertText), next);
        driver.Advance(0.5);
    }

    Click(CloseAlert);
    // Much longer than the pause, so another message would have shown by now if one were left.
    driver.Advance(3.0);
    EXPECT_FALSE(Shown(AlertPanel));
    EXPECT_TRUE(popups().listMsg.empty());
}

// The kept messages are the server's no more once fetched: one the player never saw is lost.
TEST_F(AlertsTest, ASecondTapOnTheClosingAlertSkipsNoMessage) {
    popups().ShowSequenceMsg({"Một", "Hai", "Ba"});
    driver.Advance(0.5);
    Click(CloseAlert);
    driver.Frames(2);
    Click(CloseAlert); // the window still animates its close
    driver.Advance(0.6);
    ASSERT_TRUE(Shown(AlertPanel));
    EXPECT_EQ(TextAt(AlertText), "Hai");
    // "Hai" is on display and still in the list. Had the second tap counted as a close of its own,
    // "Hai" would have been dropped unseen and "Ba" would be showing.
    EXPECT_EQ(popups().listMsg, (std::vector<std::string>{"Hai", "Ba"}));
}

TEST_F(AlertsTest, AnAlertDuringASequenceReplacesTheTextAndClosingItStillAdvancesTheQueue) {
    popups().ShowSequenceMsg({"Một", "Hai", "Ba"});
    driver.Advance(0.5);
    // The alert takes over text and alignment, but "Một" is still at the front of the queue. The
    // tap below therefore drops "Một" and brings "Hai", centred again.
    popups().Alert("Mất kết nối!", false);
    driver.Advance(0.5);
    EXPECT_EQ(TextAt(AlertText), "Mất kết nối!");
    EXPECT_EQ(Alignment(), TextAnchor::MiddleLeft);

    Click(CloseAlert);
    driver.Advance(0.6);
    ASSERT_TRUE(Shown(AlertPanel));
    EXPECT_EQ(TextAt(AlertText), "Hai");
    EXPECT_EQ(Alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(popups().listMsg, (std::vector<std::string>{"Hai", "Ba"}));
}

TEST_F(AlertsTest, AnEmptySequenceShowsNothingAndDropsWhatWasQueued) {
    popups().ShowSequenceMsg({"Một", "Hai"});
    driver.Advance(0.5);
    Click(CloseAlert);
    // Called right after the tap, while "Hai" is still waiting for its turn. The empty list has to
    // cancel that too, so two seconds later nothing has appeared.
    popups().ShowSequenceMsg({});
    driver.Advance(2.0);
    EXPECT_FALSE(Shown(AlertPanel));
    EXPECT_TRUE(popups().listMsg.empty());
}

TEST_F(AlertsTest, ASingleAlertClosesAndShowsNothingMore) {
    popups().Alert("Vui lòng đăng nhập", true);
    driver.Advance(0.5);
    ASSERT_TRUE(Shown(AlertPanel));
    Click(CloseAlert);
    driver.Advance(2.0);
    EXPECT_FALSE(Shown(AlertPanel));
}

TEST_F(AlertsTest, AnAlertRaisedWhileTheAlertClosesStaysOpen) {
    popups().Alert("Một", true);
    driver.Advance(0.5);
    Click(CloseAlert);
    // No time passes between the tap and this call, so the close has only just begun. It must
    // neither hide the panel afterwards nor leave the window at a reduced size, which is why the
    // scale is checked to be back at 1.
    popups().Alert("Hai", true);
    driver.Advance(1.0);
    EXPECT_TRUE(Shown(AlertPanel));
    EXPECT_EQ(TextAt(AlertText), "Hai");
    EXPECT_FLOAT_EQ(driver.Find(At("alertPanel/window")).transform().localScale().x, 1.0f);
}

TEST_F(AlertsTest, TheFacadeReachesThisAlertThroughItsUpwardInterface) {
    const auto upward = messaging::upward::Instance<messaging::upward::UIController>::Get();
    // Converted to the interface type before comparing, so that both sides are pointers to the
    // same base.
    ASSERT_EQ(upward.get(), static_cast<messaging::upward::UIController*>(&popups()));
    upward->Alert("Server đang bảo trì", true);
    driver.Advance(0.5);
    EXPECT_TRUE(Shown(AlertPanel));
    EXPECT_EQ(TextAt(AlertText), "Server đang bảo trì");
}

TEST_F(AlertsTest, ALaterCopyDestroysItselfAndTheFirstKeepsServingAcrossScenes) {
    UIController& first = popups();
    // The second scene builds the popups once more, which makes a second UIController beside the
    // one that outlived the scene change.
    driver.engine().scenes().Register("Second", [this](platform::engine::Scene& scene) { return Instantiate(scene); });
    driver.engine().scenes().LoadScene("Second");
    driver.Frames(2);
    EXPECT_EQ(UIController::instance.Get(), &first);
    // No root is left in the new scene: the copy took its whole object tree with it, and the first
    // instance does not live among that scene's roots.
    EXPECT_EQ(driver.engine().scenes().activeScene().rootCount(), 0);
    EXPECT_EQ(driver.engine().scenes().FindObjectsOfType<UIController>(true).size(), 1u);
    EXPECT_EQ(messaging::upward::Instance<messaging::upward::UIController>::Get().get(),
              static_cast<messaging::upward::UIController*>(&first));
}

} // namespace
} // namespace shell::popups::testing
