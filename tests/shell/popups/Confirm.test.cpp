/*
 * Opens the confirm dialog by type and message, taps its buttons and checks what follows in the
 * popups, in CPlayer and in the recorded calls. The type decides the text and the buttons; for
 * some types the message also carries numbers, which are read when the dialog opens and used when
 * the button is tapped. Tables and lobbies are recording objects that a test registers with Put,
 * and without one a button has nothing to call. What they are asked to do ends up in the shared
 * log.
 */
#include "messaging/upward/GM.hpp"
#include "tests/kit/RecordingLobbyController.hpp"
#include "tests/kit/RecordingWorldLiteNet.hpp"
#include "tests/shell/popups/PopupsFixture.hpp"

#include <vector>

namespace shell::popups::testing {
namespace {

using messaging::upward::GM;
using RozIz::client::CPlayer;
using RozIz::client::RoomType;

constexpr std::string_view ConfirmPanel = "confirmPanel";
constexpr std::string_view ConfirmText = "confirmPanel/window/confirmText";
constexpr std::string_view AlertText = "alertPanel/window/alertText";

// ShownButtons reports in this order, so the expected lists below must keep to it, with
// btnContinue ahead of btnLobby. A button missing here would go unnoticed when shown.
const std::vector<std::string_view> ButtonSets{
    "btnQuitGame",       "btnRechargeWhenOutMoney", "btnError",        "btnContinue",   "btnLobby",
    "btnDeleteAnnounce", "btnConfirmExchange",      "btnAcceptInvite", "btnForceQuitPC"};

std::string Buttons(std::string_view name) { return "confirmPanel/window/buttons/" + std::string(name); }

class ConfirmTest : public PopupsTest {
protected:
    // The button sets shown, in the dialog's order.
    [[nodiscard]] std::vector<std::string_view> ShownButtons() const {
        std::vector<std::string_view> shown;
        for (const std::string_view name : ButtonSets) {
            if (Shown(Buttons(name))) {
                shown.push_back(name);
            }
        }
        return shown;
    }
    // Moves time on by half a second after opening, so that the checks and taps that follow do not
    // meet the dialog on its first frame.
    void Confirm(std::string_view type, const std::string& msg) {
        popups().ShowConfirm(type, msg);
        driver.Advance(0.5);
    }
};

// One row of the table below: what goes into ShowConfirm, and the text and buttons that must come
// out. The text can differ from msg, because some types have a fixed text and others show only the
// part before the first semicolon.
struct ConfirmCase {
    std::string_view type;
    std::string msg;
    std::string text;
    std::vector<std::string_view> buttons;
};

TEST_F(ConfirmTest, EachTypeShowsItsTextAndOnlyItsButtons) {
    const std::vector<ConfirmCase> cases{
        {GM::QUIT_GAME, "ignored", "Bạn có thực sự muốn thoát?", {"btnQuitGame"}},
        {GM::OUT_OF_MONEY, "", "Bạn đã hết Chip, nạp thêm để tiếp tục săn cá nhé", {"btnRechargeWhenOutMoney"}},
        {GM::ERROR, "Mất kết nối!", "Mất kết nối!", {"btnError"}},
        {GM::AFK,
         "",
         "Bạn đã không hoạt động trong một thời gian dài, tiếp tục săn cá nhé?",
         {"btnContinue", "btnLobby"}},
        {GM::CONFIRM_EXCHANGE,
         "Xác nhận dùng 10.000 Chip để đổi vật phẩm Viettel 10.000?",
         "Xác nhận dùng 10.000 Chip để đổi vật phẩm Viettel 10.000?",
         {"btnConfirmExchange"}},
        {GM::DELETE_ANNOUNCE,
         "Bạn có muốn xóa thông báo này không?;12;1",
         "Bạn có muốn xóa thông báo này không?",
         {"btnDeleteAnnounce"}},
        {GM::ACCEPT_INVITE, "Bạn được mời thách đấu;x;3", "Bạn được mời thách đấu", {"btnAcceptInvite"}},
        {GM::FORCE_QUIT_PC, "Tài khoản đăng nhập ở nơi khác", "Tài khoản đăng nhập ở nơi khác", {"btnForceQuitPC"}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.type);
        // Puts up another text and button first, so a type that failed to replace them would be
        // seen. With "Bạn được mời thách đấu;x;3" the dialog then shows only the first field.
        Confirm(GM::ERROR, "trước");
        Confirm(item.type, item.msg);
        EXPECT_TRUE(Shown(ConfirmPanel));
        EXPECT_EQ(TextAt(ConfirmText), item.text);
        EXPECT_EQ(ShownButtons(), item.buttons);
    }
}

// The panel opens even when the type has no dialog or its message cannot be parsed, but text and
// buttons are not filled in. The bad messages lack a field, have a word where a number belongs, or
// hold 99999999999, which is beyond a 32-bit int.
TEST_F(ConfirmTest, AnUnknownTypeOrABrokenSplitMessageKeepsTheOldTextAndShowsNoButton) {
    const std::vector<std::pair<std::string_view, std::string>> cases{
        {GM::DISCONNECT_IDLE, "Mất kết nối"},
        {GM::FORCEQUIT_AUTHEN, "x"},
        {"quitgame", "x"},
        {GM::DELETE_ANNOUNCE, "Xóa?;12"},
        {GM::DELETE_ANNOUNCE, "Xóa?;mười hai;1"},
        {GM::DELETE_ANNOUNCE, "Xóa?;99999999999;1"},
        {GM::ACCEPT_INVITE, "Mời"},
        {GM::ACCEPT_INVITE, "Mời;ba"},
    };
    for (const auto& [type, msg] : cases) {
        SCOPED_TRACE(std::string(type) + " " + msg);
        Confirm(GM::ERROR, "Câu hỏi trước");
        Confirm(type, msg);
        EXPECT_TRUE(Shown(ConfirmPanel));
        EXPECT_EQ(TextAt(ConfirmText), "Câu hỏi trước");
        EXPECT_TRUE(ShownButtons().empty());
    }
}

TEST_F(ConfirmTest, QuitButtonsCloseTheDialogAndQuitTheTableThroughItsDriver) {
    // Held in a variable so that the table stays alive while the buttons are tapped.
    const auto table = Put<messaging::upward::WorldLiteNet, testkit::RecordingWorldLiteNet>();
    Confirm(GM::QUIT_GAME, "");
    Click(Buttons("btnQuitGame"));
    driver.Advance(0.5);
    EXPECT_FALSE(Shown(ConfirmPanel));
    EXPECT_EQ(log.Count("WorldLiteNet.QuitGame()"), 1u);

    // Set to a value other than zero so that the reset by btnLobby can be seen. The log is not
    // cleared in between, which is why the second quit makes the count 2.
    popups().afkTime = 30.0;
    Confirm(GM::AFK, "");
    Click(Buttons("btnLobby"));
    driver.Advance(0.5);
    EXPECT_FALSE(Shown(ConfirmPanel));
    EXPECT_EQ(log.Count("WorldLiteNet.QuitGame()"), 2u);
    // Exactly zero although half a second has passed: without a running table of an open room the
    // idle timer does not count.
    EXPECT_EQ(popups().afkTime, 0.0);
}

TEST_F(ConfirmTest, WithoutATableTheQuitButtonOnlyClosesTheDialog) {
    Confirm(GM::QUIT_GAME, "");
    Click(Buttons("btnQuitGame"));
    driver.Advance(0.5);
    EXPECT_FALSE(Shown(ConfirmPanel));
    EXPECT_TRUE(log.Calls().empty());
}

TEST_F(ConfirmTest, StayAndTheCloseButtonRestartTheIdleTimer) {
    for (const std::string_view control : {"confirmPanel/window/buttons/btnContinue", "confirmPanel/window/btnClose"}) {
        SCOPED_TRACE(control);
        Confirm(GM::AFK, "");
        // The four fields are set as in the middle of a countdown, each away from its resting
        // value. Either control must put all of them back: 61 to 0, 4 to 10, and both flags turned
        // over.
        popups().afkTime = 61.0;
        popups().countDownAfkTime = 4.0;
        popups().shouldShowConfirmAFK = false;
        popups().shouldShowCountDownAfk = true;
        Click(control);
        driver.Advance(0.5);
        EXPECT_FALSE(Shown(ConfirmPanel));
        EXPECT_EQ(popups().afkTime, 0.0);
        EXPECT_EQ(popups().countDownAfkTime, 10.0);
        EXPECT_TRUE(popups().shouldShowConfirmAFK);
        EXPECT_FALSE(popups().shouldShowCountDownAfk);
    }
}

TEST_F(ConfirmTest, TheErrorButtonClosesTheDialog) {
    Confirm(GM::ERROR, "Vui lòng chỉnh lại giờ trên thiết bị cho đúng");
    Click(Buttons("btnError"));
    driver.Advance(0.5);
    EXPECT_FALSE(Shown(ConfirmPanel));
}

TEST_F(ConfirmTest, RechargeClosesTheDialogAndOpensTheTopUpEntry) {
    Confirm(GM::OUT_OF_MONEY, "");
    Click(Buttons("btnRechargeWhenOutMoney"));
    driver.Advance(0.5);
    EXPECT_FALSE(Shown(ConfirmPanel));
    // No shop popup yet: the top-up entry gives the development notice.
    EXPECT_TRUE(Shown("alertPanel"));
    EXPECT_EQ(TextAt(AlertText), "Tính năng đang phát triển");
}

TEST_F(ConfirmTest, TheDeleteButtonHandsTheCarriedAnnouncementToTheMailbox) {
    std::vector<std::pair<int, int>> deletes;
    popups().onDelAnnounce.AddListener([&deletes](int id, int isAll) { deletes.emplace_back(id, isAll); });
    // The id 12 and the flag 1 are taken from the message when the dialog opens and wait in
    // announceId and announceType until the button is tapped.
    Confirm(GM::DELETE_ANNOUNCE, "Bạn có muốn xóa thông báo này không?;12;1");
    EXPECT_EQ(popups().announceId, 12);
    EXPECT_EQ(popups().announceType, 1);
    Click(Buttons("btnDeleteAnnounce"));
    driver.Advance(0.5);
    EXPECT_EQ(deletes, (std::vector<std::pair<int, int>>{{12, 1}}));
    // The mailbox closes it once the server agrees.
    EXPECT_TRUE(Shown(ConfirmPanel));

    // Opening the dialog again replaces the carried numbers. With 0 and 0 the tap raises no event,
    // so the list still holds just the first pair.
    Confirm(GM::DELETE_ANNOUNCE, "Bạn có muốn xóa thông báo này không?;0;0");
    Click(Buttons("btnDeleteAnnounce"));
    EXPECT_EQ(deletes.size(), 1u);
}

TEST_F(ConfirmTest, AcceptingAnInviteEntersTheDuelRoomThroughTheLobby) {
    Confirm(GM::ACCEPT_INVITE, "Bạn được mời thách đấu;2");
    Click(Buttons("btnAcceptInvite"));
    driver.Advance(0.5);
    EXPECT_TRUE(Shown(ConfirmPanel)) << "no lobby: nothing happens";
    EXPECT_EQ(CPlayer::roomType, RoomType::Lobby);

    // The dialog is still open from the failed attempt and remembers room index 2, so the same
    // button works as soon as a lobby is registered. Closing the dialog and changing the room type
    // both depend on there being a lobby.
    const auto lobby = Put<messaging::upward::LobbyController, testkit::RecordingLobbyController>();
    Click(Buttons("btnAcceptInvite"));
    driver.Advance(0.5);
    EXPECT_FALSE(Shown(ConfirmPanel));
    EXPECT_EQ(CPlayer::roomType, RoomType::Solo);
    EXPECT_EQ(log.Calls(), (std::vector<std::string>{"lobby.PlayGame(2)"}));
}

TEST_F(ConfirmTest, ForceQuitClosesTheDialogAndQuitsTheProgram) {
    Confirm(GM::FORCE_QUIT_PC, "Tài khoản đăng nhập ở nơi khác");
    Click(Buttons("btnForceQuitPC"));
    // Checked without moving time on: the quit is requested by the tap itself and does not wait
    // for the dialog to finish closing.
    EXPECT_TRUE(driver.engine().application().quitRequested());
}

TEST_F(ConfirmTest, BackToLobbyForgetsThePlayerAndDisconnectIdleKeepsHim) {
    testkit::ScopedValue<std::int64_t> id{CPlayer::id, 42};
    // Both ways out close the dialog and go to the lobby, and differ in the player: BackToLobby,
    // run when reset is true, sets the id to 0, while DisconnectIdle leaves it at 42.
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset);
        CPlayer::id = 42;
        Confirm(GM::ERROR, "Mất kết nối!");
        reset ? popups().BackToLobby() : popups().DisconnectIdle();
        driver.Advance(0.5);
        EXPECT_FALSE(Shown(ConfirmPanel));
        EXPECT_EQ(CPlayer::id, reset ? 0 : 42);
        // The manager is opening the lobby: its loading panel is up (no bundles here, so it
        // closes by its time-out).
        EXPECT_TRUE(Shown("loadingIcon"));
        // Lets the loading panel time out, so that the next round sees it raised afresh and not
        // left over from this one.
        driver.Advance(30.0);
    }
}

} // namespace
} // namespace shell::popups::testing
