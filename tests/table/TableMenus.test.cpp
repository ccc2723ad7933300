// The table's menu: its sliding panel, the quit confirm of the shell, the way back to the
// lobby, the shell's popups (written to the log while they are not there), the room's power-up
// buttons, and the table's own alert and idle panels.
#include "tests/table/TableScene.hpp"

#include "platform/engine/Component.hpp"
#include "platform/engine/SceneManager.hpp"
#include "shell/popups/Popup.hpp"
#include "shell/popups/UIController.hpp"

#include <gtest/gtest.h>

namespace tabletest {
namespace {

using RozIz::client::RoomType;

// The path ends in a slash so that a button's bare name can be added to it: "btnLobby" gives
// "Canvas/Menu/btnFunctionParent/btnLobby".
constexpr const char* Menu = "Canvas/Menu/btnFunctionParent/";

class TableMenus : public ::testing::Test {
protected:
    // Each test of this fixture starts with "me" in seat 0 holding 5000 and with the loading panel
    // out of the way, since ShowTable hides it and runs a frame.
    TableMenus() {
        scene.Enter("me", 0, 5000, "Me");
        scene.ShowTable();
    }

    void OpenMenu() {
        scene.driver.SetToggle("Canvas/Menu/btnToggleOption", true);
        scene.driver.Advance(0.3);
    }
    // A part of a line is enough to match, so a fragment has to be distinctive; the "no ... popup"
    // texts below differ in the popup they name.
    [[nodiscard]] bool Logged(std::string_view fragment) const {
        for (const std::string& line : scene.driver.Log()) {
            if (line.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    TableScene scene;
};

TEST_F(TableMenus, ThePanelSlidesInAndOutWithItsToggle) {
    OpenMenu();
    EXPECT_EQ(scene.driver.AnimatorState("Canvas/Menu/btnFunctionParent"), "MoveIn");
    scene.driver.SetToggle("Canvas/Menu/btnToggleOption", false);
    // The state is read with no time advanced, so switching the toggle off has to start the way
    // out at once.
    EXPECT_EQ(scene.driver.AnimatorState("Canvas/Menu/btnFunctionParent"), "MoveOut");
}

TEST_F(TableMenus, TheQuitButtonAsksTheShellsQuitConfirm) {
    OpenMenu();
    scene.driver.Click(std::string(Menu) + "btnQuitGame");
    // The whole list of calls is compared, so a second call from the same click, or a stray one
    // while the table was set up, fails the test too.
    EXPECT_EQ(scene.log.Calls(), (std::vector<std::string>{"ShowConfirm(QuitGame,)"}));
}

TEST_F(TableMenus, TheShellsPopupsThatAreNotThereAreWrittenToTheLog) {
    OpenMenu();
    for (const char* button : {"btnSetting", "btnHistory", "btnRecharge"}) {
        scene.driver.Click(std::string(Menu) + button);
    }
    EXPECT_TRUE(Logged("no settings popup"));
    EXPECT_TRUE(Logged("no game history popup"));
    EXPECT_TRUE(Logged("no top-up popup"));
}

// The community's game history as the popup owner holds it: it counts its openings.
class HistoryPopup final : public platform::engine::Component, public shell::popups::Popup {
public:
    int opened = 0;
    // Only Show(true) counts as an opening, so a Show(false) that merely hides the popup leaves
    // the count as it was.
    void Show(bool active) override { opened += active ? 1 : 0; }
    void HideAtOnce() override {}
};

TEST_F(TableMenus, TheHistoryButtonOpensThePopupOwnersGameHistory) {
    auto& owner = scene.driver.engine().scenes().activeScene().CreateRoot("UIController");
    auto& history = owner.CreateChild("gameHistoryPanel").AddComponent<HistoryPopup>();
    // The panel and its popup exist before UIController is added, so the owner can find them from
    // its first moment.
    owner.AddComponent<shell::popups::UIController>();
    OpenMenu();
    scene.driver.Click(std::string(Menu) + "btnHistory");
    EXPECT_EQ(history.opened, 1);
    EXPECT_FALSE(Logged("no game history popup"));
}

TEST_F(TableMenus, TheLobbyButtonAsksTheManagerForTheLobbyHalfASecondLater) {
    OpenMenu();
    scene.driver.Click(std::string(Menu) + "btnLobby");
    // The manager opens scenes from their bundles; this one has no bundle manager to ask.
    constexpr std::string_view asked = "GM: no bundle manager to open Lobby";
    // 0.4 s is still short of the half second, and the further 0.2 s brings the total to 0.6 s,
    // just past it.
    scene.driver.Advance(0.4);
    EXPECT_FALSE(Logged(asked));
    scene.driver.Advance(0.2);
    EXPECT_TRUE(Logged(asked));
}

TEST_F(TableMenus, TheAlertShowsItsTextAndItsButtonClosesIt) {
    scene.table().Alert(true, "Bạn không đủ Chip để chơi", false);
    EXPECT_EQ(scene.driver.Text("Popups/Alert/Panel/alertText"), "Bạn không đủ Chip để chơi");
    scene.driver.Click("Popups/Alert/Panel/btnOk");
    EXPECT_FALSE(scene.driver.IsActive("Popups/Alert"));
}

TEST_F(TableMenus, TheIdlePanelStaysWithFreshCountersOrLeavesTheTable) {
    auto& table = scene.table();
    // Each field starts at a value other than its fresh one, so the checks after btnStay prove
    // that it was written: 125 becomes 0, 2 becomes 10, and the two flags swap.
    table.afkTime = 125.0f;
    table.countDownAfkTime = 2.0f;
    table.shouldShowConfirmAFK = false;
    table.shouldShowCountDownAfk = true;
    table.ConfirmAFK(true);
    scene.driver.Click("Popups/ConfirmAFK/Panel/btnStay");
    EXPECT_FALSE(scene.driver.IsActive("Popups/ConfirmAFK"));
    EXPECT_EQ(table.afkTime, 0.0f);
    EXPECT_EQ(table.countDownAfkTime, 10.0f);
    EXPECT_TRUE(table.shouldShowConfirmAFK);
    EXPECT_FALSE(table.shouldShowCountDownAfk);

    // Staying has closed the panel, so it is opened again before the other button can be tried.
    table.ConfirmAFK(true);
    scene.driver.Click("Popups/ConfirmAFK/Panel/btnQuit");
    EXPECT_FALSE(scene.driver.IsActive("Popups/ConfirmAFK"));
    EXPECT_TRUE(Logged("QuitGame"));
}

TEST(TableRooms, TheOpenTableOffersAutoShootAndTheDuelTheBomb) {
    for (const RoomType room : {RoomType::Freedom, RoomType::Solo}) {
        SCOPED_TRACE(static_cast<int>(room));
        TableScene scene({.roomType = room});
        EXPECT_EQ(scene.driver.IsActive("Canvas/PowerUps/btnAutoShoot"), room == RoomType::Freedom);
        EXPECT_EQ(scene.driver.IsActive("Canvas/PowerUps/btnBomb"), room == RoomType::Solo);
        // The messaging layer's duel step shows and hides them by name.
        scene.table().SetActive(RozIz::client::GamePlayController::TableObject::btnQuitGame, false);
        // activeSelf reads the button's own switch and not that of its parents, so the check holds
        // although the menu was not opened here.
        EXPECT_FALSE(scene.driver.Find("Canvas/Menu/btnFunctionParent/btnQuitGame").activeSelf());
    }
}

} // namespace
} // namespace tabletest
