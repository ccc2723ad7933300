// The help popup opened from the table's menu: the room's guns with their prices, the fish
// multipliers, both read from the configuration of the moment, and the tabs.
#include "tests/table/TableScene.hpp"

#include "messaging/json/JSON.hpp"
#include "platform/ui/Image.hpp"
#include "world/Config.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace tabletest {
namespace {

using RozIz::client::HelpPopup;
using RozIz::Libs::Config;

constexpr const char* Popup = "Popups/Help/HelpPanel";
// Pages and Tabs end in a slash because a page's or tab's name is put right behind them; Popup has
// none, since it is also used as a whole path.
constexpr const char* Pages = "Popups/Help/HelpPanel/Popup/Pages/";
constexpr const char* Tabs = "Popups/Help/HelpPanel/Popup/Tabs/";

// Each test starts with a seated player and a table shown in room 2, and with the popup still
// closed, so a test opens it itself.
class TableHelp : public ::testing::Test {
protected:
    TableHelp() {
        scene.Enter("me", 0, 5000, "Me");
        scene.ShowTable();
    }

    // The help button lies in a menu part that is animated in, so the toggle comes first and 0.3 s
    // pass before the click. The last wait lets the popup finish opening before a test reads it.
    void OpenFromTheMenu() {
        scene.driver.SetToggle("Canvas/Menu/btnToggleOption", true);
        EXPECT_EQ(scene.driver.AnimatorState("Canvas/Menu/btnFunctionParent"), "MoveIn");
        scene.driver.Advance(0.3);
        scene.driver.Click("Canvas/Menu/btnFunctionParent/btnHelp");
        // The popup pops up and back, then shows its guns.
        scene.driver.Advance(0.25);
    }
    // The wait after the click gives the popup time to close, so a test can check right away that
    // it is hidden.
    void Close() {
        scene.driver.Click(std::string(Popup) + "/Popup/btnClose");
        scene.driver.Advance(0.25);
    }

    std::vector<std::string> Prices() {
        std::vector<std::string> shown;
        for (int row = 0; row < 4; ++row) {
            shown.push_back(scene.driver.Text(std::string(Pages) + "hsSung/Gun" + std::to_string(row) + "/Price"));
        }
        return shown;
    }
    // The twelve rows are numbered 0 to 11, and the texts come back in row order, so a test can
    // compare the whole list or pick one row by its index.
    std::vector<std::string> Multipliers() {
        std::vector<std::string> shown;
        for (int row = 0; row < 12; ++row) {
            shown.push_back(scene.driver.Text(std::string(Pages) + "hsCa/Fish" + std::to_string(row) + "/Label"));
        }
        return shown;
    }

    TableScene scene{{.room = 2}};
};

TEST_F(TableHelp, OpensOnTheRoomsGunsWithThePricesOfTheTable) {
    OpenFromTheMenu();
    ASSERT_TRUE(scene.driver.IsActive(Popup));
    EXPECT_TRUE(scene.driver.IsActive(std::string(Pages) + "hsSung"));
    EXPECT_FALSE(scene.driver.IsActive(std::string(Pages) + "hsCa"));
    // Room 2's guns are the sprites 4 to 7, so row 0 shows "gun_4" and row 3 shows "gun_7".
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(
            scene.driver.Get<platform::ui::Image>(std::string(Pages) + "hsSung/Gun" + std::to_string(row)).sprite(),
            "gun_" + std::to_string(4 + row));
    }
    EXPECT_EQ(Prices(), (std::vector<std::string>{"100", "200", "500", "1000"}));
    Close();
    EXPECT_FALSE(scene.driver.IsActive(Popup));
}

TEST_F(TableHelp, TheFishPageShowsEachRowsHealthAsAMultiplier) {
    OpenFromTheMenu();
    scene.driver.SetToggle(std::string(Tabs) + "toggleHsCa", true);
    EXPECT_FALSE(scene.driver.IsActive(std::string(Pages) + "hsSung"));
    EXPECT_EQ(Multipliers(), (std::vector<std::string>{"X7", "X11", "X8", "X13", "X9", "X5", "X10", "X4", "X12", "X18",
                                                       "X17", "X15"}));
    // Rows 12 and -1 lie just outside the twelve on either side. They must give 0 and not read
    // past the list.
    EXPECT_FLOAT_EQ(HelpPopup::GetHsCa(12), 0.0f);
    EXPECT_FLOAT_EQ(HelpPopup::GetHsCa(-1), 0.0f);
}

TEST_F(TableHelp, EveryOpeningReadsTheConfigurationAnew) {
    OpenFromTheMenu();
    Close();
    // An empty optional means that the configuration was accepted. It names two fish only, which
    // leaves the other rows without an entry, and it is put in place while the popup is closed, so
    // only the next opening can pick it up.
    ASSERT_EQ(Config::ParseJson(Kestrum::JSON::Parse(
                  R"({"TableBulletValueRate": [1, 3, 30, 300],
                      "FishPhysicalData": {"PufferFish": {"Width": 27, "Height": 41, "Health": 750},
                                           "Turtle": {"Width": 26, "Height": 66, "Health": 1234}}})")),
              std::nullopt);
    // The guns tab is still on from the first opening: the page is filled all the same.
    scene.table().ShowHelp();
    scene.driver.Advance(0.25);
    // Each price is three times that of the first opening, 100 to 300 and 1000 to 3000, so prices
    // kept from before would be noticed.
    EXPECT_EQ(Prices(), (std::vector<std::string>{"300", "600", "1500", "3000"}));
    scene.driver.SetToggle(std::string(Tabs) + "toggleHsCa", true);
    const auto shown = Multipliers();
    // The multiplier is the health divided by 100, with no needless zeros: 750 gives 7.5 and 1234
    // gives 12.34.
    EXPECT_EQ(shown[0], "X7.5");
    EXPECT_EQ(shown[1], "X12.34");
    // A fish the configuration no longer names has no health.
    EXPECT_EQ(shown[2], "X0");
}

TEST_F(TableHelp, EachTabShowsItsPageAlone) {
    OpenFromTheMenu();
    // The guns tab is on from the opening, so it comes last: by then another tab is on, and
    // turning it on is a real change.
    const struct {
        const char* tab;
        const char* page;
    } tabs[] = {{"toggleHuongDan", "huongdan"},
                {"toggleJackpot", "jackpot"},
                {"toggleHsCa", "hsCa"},
                {"toggleHsSung", "hsSung"}};
    for (const auto& each : tabs) {
        SCOPED_TRACE(each.tab);
        scene.driver.SetToggle(std::string(Tabs) + each.tab, true);
        // All four pages are checked after each tab, so a page left on from the step before fails
        // as surely as one that does not appear.
        for (const char* page : {"hsSung", "hsCa", "huongdan", "jackpot"}) {
            // The names are compared as string_view because comparing two const char pointers
            // would compare addresses and not the text.
            EXPECT_EQ(scene.driver.IsActive(std::string(Pages) + page), std::string_view(page) == each.page) << page;
        }
    }
}

} // namespace
} // namespace tabletest
