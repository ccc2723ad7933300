// The free-gold popup against the local server: the check-in calendar on the device's day,
// today's check-in and a second one refused, the next day, the milestone markers, and a
// refused check-in that leaves the day unchecked.
#include "CommunityFixture.hpp"

#include "messaging/json/JSON.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "shell/community/FreeGold.hpp"

namespace shell::community::testing {
namespace {

using shell::session::BroadcastReceiver;

class FreeGoldTest : public CommunityScreensTest {
protected:
    // Relative to the popup; At puts the popup's own path in front.
    static constexpr std::string_view Daily = "window/dailyPanel";
    // 2024-06-10 on the device.
    static constexpr int Today = 10;

    void OpenFreeGold() {
        shell::popups::UIController::instance->ShowPopup("freePanel");
        Settle();
    }
    void CloseFreeGold() {
        driver.Click(At("freePanel", "window/btnClose"));
        driver.Advance(0.5);
    }
    // Without a part it is the path of the cell itself; Cell(10, "dayText") ends in
    // daysParent/10/dayText.
    [[nodiscard]] static std::string Cell(int day, std::string_view part = {}) {
        std::string path = At("freePanel", std::string(Daily) + "/daysParent/" + std::to_string(day));
        return part.empty() ? path : path + "/" + std::string(part);
    }
    // What the cell shows: "missed", "checked" or "to come".
    [[nodiscard]] std::string CellState(int day) const {
        // A missed day shows in the cell's own sprite, a checked one in a child image, so the cell
        // is looked at first.
        const std::string& cell = driver.Get<platform::ui::Image>(Cell(day)).sprite();
        if (cell == "day_cell_missed") {
            return "missed";
        }
        // The child must be both active and carry check_mark. Everything else counts as "to come",
        // which therefore includes today before its check-in.
        const bool marked = driver.IsActive(Cell(day, "checkedImage")) &&
                            driver.Get<platform::ui::Image>(Cell(day, "checkedImage")).sprite() == "check_mark";
        return marked ? "checked" : "to come";
    }
    [[nodiscard]] bool CheckInOffered() const {
        return driver.Interactable(At("freePanel", std::string(Daily) + "/btnBaodanh"));
    }
    // The slider holds a number of days and not a fraction: 1 after the first check-in, 7 after
    // the seventh.
    [[nodiscard]] float Progress() const {
        return driver.Get<platform::ui::Slider>(At("freePanel", std::string(Daily) + "/progress/dailyProgressSlider"))
            .value();
    }
    [[nodiscard]] std::string Markers() const {
        return At("freePanel", std::string(Daily) + "/progress/progressDailyParent");
    }
    // Both clocks move together. With only one of them moved, the server and the calendar on the
    // device would stand on different days.
    void NextDay() {
        clock.Advance(server::community::testkit::TestClock::DayMs);
        device.Advance(std::chrono::hours(24));
    }
    [[nodiscard]] static FreeGold& gold() { return *FreeGold::instance.Get(); }
};

TEST_F(FreeGoldTest, ACheckInTodayAndASecondOneRefused) {
    const std::int64_t alice = SignIn("alice_player");
    OpenFreeGold();
    ASSERT_TRUE(driver.IsActive(At("freePanel", std::string(Daily))));
    EXPECT_FALSE(driver.IsActive(At("freePanel", "window/adsPanel")));
    EXPECT_EQ(driver.Text(Cell(1, "dayText")), "Ngày 1");
    // June has 30 days: cells 1 to 9 are past and missed, cells 10 to 30 are still to come.
    for (int day = 1; day <= 30; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(CellState(day), day < Today ? "missed" : "to come");
    }
    EXPECT_TRUE(CheckInOffered());
    EXPECT_EQ(Progress(), 0.0f);

    driver.Click(At("freePanel", std::string(Daily) + "/btnBaodanh"));
    ASSERT_TRUE(PumpUntil([&] { return AlertShown(); }));
    EXPECT_EQ(AlertText(),
              "Chúc mừng bạn đã báo danh thành công, bạn nhận được 1,000 Chip, item bắn nhanh 0, item ngắm bắn 0");
    CloseAlert();
    EXPECT_EQ(CellState(Today), "checked");
    EXPECT_EQ(CellState(Today + 1), "to come");
    EXPECT_FALSE(CheckInOffered());
    EXPECT_EQ(Progress(), 1.0f);
    // The broadcast carries the new balance and not the gain: 1,000 Chip on top of 100,000 gives
    // 101000.
    EXPECT_EQ(heard.Of<std::int64_t>(BroadcastReceiver::ACTION_UPDATE_CASH), std::vector<std::int64_t>{101000});

    // The button is off, but a second request (another device, a quick double tap) is refused.
    gold().Attendance();
    // Waiting for the toast shows that the refusal has arrived. Without the wait, the checks below
    // that nothing changed could pass before any reply.
    ASSERT_TRUE(PumpUntil([&] { return ToastText() == FreeGold::AlreadyCheckedIn; }));
    EXPECT_FALSE(AlertShown());
    EXPECT_EQ(server.Accounts().Find(alice)->cash, 101000);
    EXPECT_EQ(heard.Of<std::int64_t>(BroadcastReceiver::ACTION_UPDATE_CASH).size(), 1U);

    // A later opening reads the calendar from the server: today's cell stays checked.
    CloseFreeGold();
    OpenFreeGold();
    EXPECT_EQ(CellState(Today), "checked");
    EXPECT_FALSE(CheckInOffered());

    // The next day is offered again and counts on.
    CloseFreeGold();
    NextDay();
    OpenFreeGold();
    // Day 10 is past by now, yet its check-in keeps it from turning into a missed day.
    EXPECT_EQ(CellState(Today), "checked");
    EXPECT_EQ(CellState(Today + 1), "to come");
    EXPECT_TRUE(CheckInOffered());
    driver.Click(At("freePanel", std::string(Daily) + "/btnBaodanh"));
    ASSERT_TRUE(PumpUntil([&] { return AlertShown(); }));
    EXPECT_EQ(CellState(Today + 1), "checked");
    EXPECT_EQ(Progress(), 2.0f);
}

TEST_F(FreeGoldTest, TheMilestonesAreMarkedAndTheirChestsOpenWhenReached) {
    SignIn("alice_player");
    OpenFreeGold();
    const auto& markers = driver.Find(Markers());
    // More than one marker is needed, because the first and the last are checked for different
    // labels below.
    ASSERT_GT(markers.childCount(), 1);
    ASSERT_EQ(gold().listBonusDay.size(), static_cast<std::size_t>(markers.childCount()));
    EXPECT_EQ(gold().listBonusDay.front(), 7);
    // Markers are named by their day, which is what lets the paths below address them as /7 or by
    // the last bonus day.
    EXPECT_EQ(markers.GetChild(0)->name(), "7");
    EXPECT_EQ(driver.Text(Markers() + "/7/label"), "7n");
    // The last milestone is labelled WholeMonth instead of by its number of days, as "7n" is.
    const std::string last = std::to_string(gold().listBonusDay.back());
    EXPECT_EQ(driver.Text(Markers() + "/" + last + "/label"), FreeGold::WholeMonth);
    EXPECT_NE(driver.Get<platform::ui::Image>(Markers() + "/7").sprite(), gold().chestSliderOpen);

    // Six days checked in already; the seventh reaches the first chest.
    CloseFreeGold();
    // The check-ins go straight through the client with the popup closed. Each reply is awaited
    // before the day moves on, so the six fall on six different days, the 10th to the 15th.
    for (int day = 0; day < 6; ++day) {
        bool done = false;
        Client().GetDailyItem([&](const Kestrum::NodeRef&) { done = true; });
        ASSERT_TRUE(PumpUntil([&] { return done; }));
        NextDay();
    }
    OpenFreeGold();
    // Six days are still one short of the milestone, so the chest is closed until the click below.
    EXPECT_NE(driver.Get<platform::ui::Image>(Markers() + "/7").sprite(), gold().chestSliderOpen);
    driver.Click(At("freePanel", std::string(Daily) + "/btnBaodanh"));
    ASSERT_TRUE(PumpUntil([&] { return AlertShown(); }));
    // The seventh check-in pays 6,000 Chip where the first pays 1,000.
    EXPECT_EQ(AlertText(),
              "Chúc mừng bạn đã báo danh thành công, bạn nhận được 6,000 Chip, item bắn nhanh 0, item ngắm bắn 0");
    // The chest opens on the check-in reply itself, with the popup still open.
    EXPECT_EQ(driver.Get<platform::ui::Image>(Markers() + "/7").sprite(), gold().chestSliderOpen);
    EXPECT_EQ(Progress(), 7.0f);
}

// A check-in reply that is an error says so and leaves the day as it was, whatever else it
// carries.
TEST_F(FreeGoldTest, ARefusedCheckInLeavesTheDayUnchecked) {
    SignIn("alice_player");
    OpenFreeGold();
    // The reply is handed to the popup directly. Its add of 1000 and day of 4 must be ignored
    // because ok is false: progress stays at 0 and no balance is broadcast.
    gold().ShowCheckIn(Kestrum::JSON::Parse(R"({"ok": false, "err": 2, "cash": 0, "add": 1000, "day": 4})"));
    EXPECT_TRUE(AlertShown());
    EXPECT_EQ(AlertText(), "Đã xảy ra lỗi, vui lòng thử lại sau");
    CloseAlert();
    EXPECT_EQ(CellState(Today), "to come");
    EXPECT_TRUE(CheckInOffered());
    EXPECT_EQ(Progress(), 0.0f);
    EXPECT_TRUE(heard.Of<std::int64_t>(BroadcastReceiver::ACTION_UPDATE_CASH).empty());

    // Error 1 means already checked in and gets a toast, where error 2 above got an alert. Neither
    // marks the day.
    gold().ShowCheckIn(Kestrum::JSON::Parse(R"({"ok": false, "err": 1, "cash": -1, "add": -1, "day": 1})"));
    EXPECT_EQ(ToastText(), FreeGold::AlreadyCheckedIn);
    EXPECT_EQ(CellState(Today), "to come");

    // A day list longer than the calendar is cut to it.
    std::string days = "[";
    // Builds "[1,1,...,1" with 40 entries; the closing bracket is added where the reply is put
    // together.
    for (int i = 0; i < 40; ++i) {
        days += std::string(i == 0 ? "" : ",") + "1";
    }
    gold().ShowDailyStatus(Kestrum::JSON::Parse(R"({"ok": true, "data": {"dayGold": 40, "dayItem": )" + days + "]}}"));
    EXPECT_EQ(CellState(1), "checked");
    // Cell 31 is marked although June has 30 days, so the marks follow the list and not the length
    // of the month. Today is among them, which turns the button off.
    EXPECT_EQ(CellState(31), "checked");
    EXPECT_FALSE(CheckInOffered());
}

} // namespace
} // namespace shell::community::testing
