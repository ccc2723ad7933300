/*
 * Runs simulated time past the limits of the idle timer and checks when the confirm dialog opens,
 * what its countdown shows and how often the table is told to quit. The timer counts only while a
 * running table of an open room is registered, which the fixture provides. After 60 s the dialog
 * opens, and 10 s later QuitGame is called, unless a shot or the player's choice to stay has reset
 * the timer.
 */
#include "tests/kit/RecordingGamePlayController.hpp"
#include "tests/kit/RecordingWorldLiteNet.hpp"
#include "tests/shell/popups/PopupsFixture.hpp"

namespace shell::popups::testing {
namespace {

using RozIz::client::CPlayer;
using RozIz::client::RoomType;

constexpr std::string_view ConfirmPanel = "confirmPanel";
constexpr std::string_view CountDown = "confirmPanel/window/countDownAFKText";
constexpr std::string_view Quit = "WorldLiteNet.QuitGame()";

// A running table of an open room, as the table's upward services.
class IdleTimerTest : public PopupsTest {
protected:
    // Without an open room the timer stands still and no test here would reach the dialog.
    IdleTimerTest() { CPlayer::roomType = RoomType::Freedom; }

    // A shot of the signed-in player echoed by the server, as the push handler reports it.
    static void OwnShot() { messaging::upward::Instance<messaging::upward::UIController>::Get()->ResetAfkTime(); }

    std::shared_ptr<testkit::RecordingGamePlayController> controller =
        Put<messaging::upward::GamePlayController, testkit::RecordingGamePlayController>();
    std::shared_ptr<testkit::RecordingWorldLiteNet> table =
        Put<messaging::upward::WorldLiteNet, testkit::RecordingWorldLiteNet>();
};

TEST_F(IdleTimerTest, SixtySecondsWithoutAShotRaiseTheIdleConfirmAndTenMoreQuitTheTable) {
    driver.Advance(59.9);
    EXPECT_FALSE(Shown(ConfirmPanel));

    driver.Advance(0.2);
    ASSERT_TRUE(Shown(ConfirmPanel));
    EXPECT_EQ(TextAt("confirmPanel/window/confirmText"), UIController::AfkText);
    EXPECT_TRUE(Shown("confirmPanel/window/buttons/btnContinue"));
    EXPECT_TRUE(Shown("confirmPanel/window/buttons/btnLobby"));
    EXPECT_TRUE(Shown(CountDown));
    // The countdown shows whole seconds, rounded down: at 60.1 s there are 9.9 left, hence "9"; at
    // 61.1 s it is "8", and at 69.1 s the remaining 0.9 gives "0" with the table still running.
    EXPECT_EQ(TextAt(CountDown), "9");
    driver.Advance(1.0);
    EXPECT_EQ(TextAt(CountDown), "8");
    driver.Advance(8.0);
    EXPECT_EQ(TextAt(CountDown), "0");
    EXPECT_EQ(log.Count(Quit), 0u);

    driver.Advance(0.95); // 70 s in all
    EXPECT_EQ(log.Count(Quit), 1u);
    driver.Advance(0.5);
    EXPECT_FALSE(Shown(ConfirmPanel));
    EXPECT_FALSE(Shown(CountDown));
    // Quitting also resets the timer, which has been counting from zero again since then.
    EXPECT_LT(popups().afkTime, 1.0);
}

TEST_F(IdleTimerTest, SeventySecondsOfFramesQuitOnceAtAnyFrameRate) {
    for (const double fps : {60.0, 30.0, 144.0}) {
        SCOPED_TRACE(fps);
        log.Clear();
        popups().ResetAfkTime();
        // The countdown's first step is the confirm's own frame: the table goes in the last
        // frame before 70 s.
        driver.Advance(70.0 - 2.5 / fps, fps);
        EXPECT_EQ(log.Count(Quit), 0u);
        driver.Advance(1.5 / fps, fps);
        EXPECT_EQ(log.Count(Quit), 1u);
        driver.Advance(1.0, fps);
    }
}

TEST_F(IdleTimerTest, AnOwnShotAtFiftyNineSecondsStartsTheSixtySecondsAgain) {
    driver.Advance(59.0);
    OwnShot();
    // By now 118.5 s have gone by in all, but only 59.5 s since the shot. One second more opens
    // the dialog, and the table goes 10 s after that, as without a shot.
    driver.Advance(59.5);
    EXPECT_FALSE(Shown(ConfirmPanel));
    driver.Advance(1.0);
    EXPECT_TRUE(Shown(ConfirmPanel));
    driver.Advance(10.0);
    EXPECT_EQ(log.Count(Quit), 1u);
}

TEST_F(IdleTimerTest, StayingCancelsTheCountdownAndTheNextConfirmComesSixtySecondsLater) {
    // Five seconds into the countdown, so an uncancelled one would run out well within the 20 s
    // after the tap. The two waits of 20 s and 40 s then add up to the 60 s until the next dialog.
    driver.Advance(65.0);
    Click("confirmPanel/window/buttons/btnContinue");
    driver.Advance(20.0);
    EXPECT_EQ(log.Count(Quit), 0u);
    EXPECT_FALSE(Shown(ConfirmPanel));
    driver.Advance(40.0);
    EXPECT_TRUE(Shown(ConfirmPanel));
    EXPECT_EQ(log.Count(Quit), 0u);
}

TEST_F(IdleTimerTest, OnlyARunningTableOfAnOpenRoomCounts) {
    struct Case {
        const char* name;
        RoomType room;
        bool running;
        bool withController;
    };
    for (const Case& item : {Case{"duel", RoomType::Solo, true, true}, Case{"lobby", RoomType::Lobby, true, true},
                             Case{"table not running", RoomType::Freedom, false, true},
                             Case{"no table", RoomType::Freedom, true, false}}) {
        SCOPED_TRACE(item.name);
        CPlayer::roomType = item.room;
        controller->game = item.running;
        using Table = messaging::upward::Instance<messaging::upward::GamePlayController>;
        // Register and Unregister are brought to the same type by the cast, as both arms of the
        // conditional must agree. The case without a controller comes last and takes it out of the
        // registry.
        item.withController ? static_cast<void>(Table::Register(controller)) : Table::Unregister(controller.get());
        popups().ResetAfkTime();
        // Twice the time that raises the dialog, in coarse steps of a tenth of a second.
        driver.Advance(120.0, 10.0);
        EXPECT_FALSE(Shown(ConfirmPanel));
        EXPECT_EQ(log.Count(Quit), 0u);
        // The time has not merely stayed under the limit: it was not counted at all.
        EXPECT_EQ(popups().afkTime, 0.0);
    }
}

TEST_F(IdleTimerTest, ACountdownThatRunsOutWithTheTableGoneQuitsNothing) {
    driver.Advance(61.0);
    // Dropping the fixture's pointer takes the table away in the middle of the countdown. The
    // countdown still runs out and closes the dialog, but finds no table to quit.
    table.reset();
    driver.Advance(10.0);
    EXPECT_FALSE(Shown(ConfirmPanel));
    EXPECT_EQ(log.Count(Quit), 0u);
}

} // namespace
} // namespace shell::popups::testing
