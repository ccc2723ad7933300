// The card-room browser against the local server: the rooms of a rank, a locked room joined
// with a wrong and then the right password (the development notice in place of the card
// game), the rows capped at the browser's, and what a reply that does not read shows.
#include "CommunityFixture.hpp"

#include "messaging/json/JSON.hpp"
#include "server/accounts/PasswordHasher.hpp"
#include "server/cardrooms/CardRooms.hpp"
#include "shell/community/RoomController.hpp"

#include <algorithm>

namespace shell::community::testing {
namespace {

using RozIz::client::GameId;
using Transaction = server::accounts::AccountStore::Transaction;

// Puts rooms straight into the server's store and then reads the popup as a player sees it,
// through the paths of its objects.
class CardRoomsTest : public CommunityScreensTest {
protected:
    // The rows are children of this object, each named by its index.
    static constexpr std::string_view Rows = "window/list/Viewport/listTableParent";

    // No message is sent to the browser, so a room has to be added before the list is asked for.
    // Without a password the hash stays empty, which makes an open room; a given one is stored as
    // a hash made with the minimum limits.
    std::int64_t AddRoom(std::int32_t rank, std::string name, std::optional<std::string_view> password = {}) {
        return Transact([&](Transaction& transaction) {
            return server::cardrooms::CardRooms::Add(
                transaction,
                {.gameId = static_cast<std::int32_t>(GameId::TLMN_DL),
                 .rank = rank,
                 .name = std::move(name),
                 .blind = 5000,
                 .maxPlayer = 2,
                 .passwordHash = password ? std::optional(server::accounts::PasswordHasher(
                                                              server::accounts::PasswordHashLimits::Minimum())
                                                              .Hash(*password))
                                          : std::nullopt});
        });
    }
    // The game, and the rank if it isn't 0, must be set in CPlayer before this call. Settle gives
    // the list time to arrive.
    void OpenRooms() {
        shell::popups::UIController::instance->ShowPopup("cardGameRoomPanel");
        Settle();
    }
    // The index counts hidden rows too, so it is the place of a row in the list and not among the
    // visible ones.
    [[nodiscard]] static std::string Row(int index, std::string_view part = {}) {
        std::string path = At("cardGameRoomPanel", std::string(Rows) + "/" + std::to_string(index));
        return part.empty() ? path : path + "/" + std::string(part);
    }
    // Rows that aren't needed are hidden and remain children, so the number of children alone
    // would count too many.
    [[nodiscard]] int ShownRows() const {
        const auto& parent = driver.Find(At("cardGameRoomPanel", Rows));
        int shown = 0;
        for (int i = 0; i < parent.childCount(); ++i) {
            shown += parent.GetChild(i)->activeSelf() ? 1 : 0;
        }
        return shown;
    }
    [[nodiscard]] int ShownSeats(int row) const {
        const auto& seats = driver.Find(Row(row, "players"));
        int shown = 0;
        for (int i = 0; i < seats.childCount(); ++i) {
            shown += seats.GetChild(i)->activeSelf() ? 1 : 0;
        }
        return shown;
    }
    // Without an alert it returns a marker text, so the caller's comparison fails with a readable
    // value. The alert is closed before returning, or a later wait for an alert would end at once
    // on the old one.
    [[nodiscard]] std::string AlertAfterJoin(int row) {
        driver.Click(Row(row, "btnJoin"));
        if (!PumpUntil([&] { return AlertShown(); })) {
            return "(no alert)";
        }
        std::string text = AlertText();
        CloseAlert();
        return text;
    }
    [[nodiscard]] static RoomController& browser() { return *RoomController::instance.Get(); }
};

TEST_F(CardRoomsTest, TheRanksRoomsAreListedWithTheirNamesBlindsAndSeats) {
    SignIn("alice_player");
    CPlayer::gameId = GameId::TLMN_DL;
    // Goes to rank 1, so the first list still has just the server's own four rooms and the room
    // appears as the fifth after the change of tab.
    AddRoom(1, "Bàn của Bob");
    OpenRooms();
    ASSERT_EQ(ShownRows(), 4) << "the server's rooms of rank 0";
    // Which of the names a row gets isn't fixed, so the test asks only that it is one of the list.
    const auto& names = RoomController::listRoomName;
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_NE(std::find(names.begin(), names.end(), driver.Text(Row(row, "nameText"))), names.end())
            << "a room called \"default\" shows one of the client's names";
        EXPECT_EQ(driver.Text(Row(row, "blindText")), "1,000");
        EXPECT_EQ(driver.Text(Row(row, "typeText")), "Truyền thống");
        EXPECT_EQ(ShownSeats(row), 4);
        EXPECT_FALSE(driver.IsActive(Row(row, "lockIcon")));
    }

    driver.Click(At("cardGameRoomPanel", "window/toggleParent/tab1"));
    Settle();
    EXPECT_EQ(CPlayer::rankId, 1);
    ASSERT_EQ(ShownRows(), 5);
    EXPECT_EQ(driver.Text(Row(0, "blindText")), "10,000");
    EXPECT_EQ(driver.Text(Row(4, "nameText")), "Bàn của Bob");
    EXPECT_EQ(driver.Text(Row(4, "blindText")), "5,000");
    // The number of seats follows the room's maxPlayer, which AddRoom sets to 2; the server's own
    // rooms show 4.
    EXPECT_EQ(ShownSeats(4), 2);

    // Closing forgets the game: an opening without one says so and lists nothing.
    driver.Click(At("cardGameRoomPanel", "window/btnClose"));
    // Lets half a second of frames pass before the effects of closing are read.
    driver.Advance(0.5);
    EXPECT_EQ(CPlayer::gameId, GameId::NONE);
    EXPECT_EQ(CPlayer::rankId, 0);
    OpenRooms();
    ASSERT_TRUE(AlertShown());
    EXPECT_EQ(AlertText(), "Error GameId");
}

TEST_F(CardRoomsTest, ALockedRoomAsksItsPasswordAndTakesOnlyTheRightOne) {
    SignIn("alice_player");
    // Listed after the server's four rooms of rank 0, so it is row 4.
    AddRoom(0, "Phòng riêng", "room-pass");
    CPlayer::gameId = GameId::TLMN_DL;
    OpenRooms();
    ASSERT_EQ(ShownRows(), 5);
    EXPECT_TRUE(driver.IsActive(Row(4, "lockIcon")));
    EXPECT_EQ(driver.Text(Row(4, "typeText")), "Truyền thống");

    EXPECT_EQ(AlertAfterJoin(0), shell::popups::UIController::FeatureInDevelopment) << "an open room asks nothing";

    const std::string panel = At("cardGameRoomPanel", "window/passwordPanel");
    const std::string input = panel + "/box/passwordInput";
    driver.Click(Row(4, "btnJoin"));
    ASSERT_TRUE(driver.IsActive(panel));
    driver.Click(panel + "/box/btnJoinLocked");
    // Gives a reply time to come. Without it the check for no alert would pass even if a request
    // had gone out.
    Settle();
    EXPECT_TRUE(driver.IsActive(panel)) << "an empty password sends nothing";
    EXPECT_FALSE(AlertShown());

    driver.Type(input, "room-pas");
    driver.Click(panel + "/box/btnJoinLocked");
    // The panel closes when the password is sent, before the server has answered; the refusal
    // comes later as an alert.
    EXPECT_FALSE(driver.IsActive(panel));
    ASSERT_TRUE(PumpUntil([&] { return AlertShown(); }));
    EXPECT_EQ(AlertText(), "Loi: 401");
    CloseAlert();

    driver.Click(Row(4, "btnJoin"));
    // The wrong password typed before is gone, so the right one below isn't appended to it.
    EXPECT_EQ(driver.Text(input), "") << "asked afresh";
    driver.Click(panel + "/box/btnCancel");
    EXPECT_FALSE(driver.IsActive(panel));

    driver.Click(Row(4, "btnJoin"));
    driver.Type(input, "room-pass");
    driver.Click(panel + "/box/btnJoinLocked");
    ASSERT_TRUE(PumpUntil([&] { return AlertShown(); }));
    EXPECT_EQ(AlertText(), shell::popups::UIController::FeatureInDevelopment);
}

TEST_F(CardRoomsTest, TheRowsStopAtTheBrowsersAndAShorterListHidesTheRest) {
    SignIn("alice_player");
    // With the server's four rooms of this rank the list has 34, more than the browser has rows
    // for.
    for (int i = 0; i < 30; ++i) {
        AddRoom(2, "Phòng " + std::to_string(i));
    }
    CPlayer::gameId = GameId::TLMN_DL;
    // Set before opening, so the browser starts on this rank without a click on a tab.
    CPlayer::rankId = 2;
    OpenRooms();
    // The counts below rest on this limit, so the test stops if it differs.
    ASSERT_EQ(browser().maxTableInRank, 20);
    EXPECT_EQ(ShownRows(), 20) << "34 rooms from the server";
    // The 14 rooms above the limit get no hidden rows either.
    EXPECT_EQ(driver.Find(At("cardGameRoomPanel", Rows)).childCount(), 20);

    // Replies written by hand go straight to the browser, so broken entries and error codes can be
    // tried without the server.
    browser().HideAllRow();
    browser().ShowRooms(Kestrum::JSON::Parse(R"({"code": 200, "data": [
        {"id": 7, "blind": 100, "name": "Solo", "numberOfPlayer": 1, "maxPlayer": 2},
        {"id": "x", "blind": 100, "name": "Hỏng", "numberOfPlayer": 1, "maxPlayer": 2},
        {"id": 9, "blind": 100, "name": "Quá đông", "numberOfPlayer": 99, "maxPlayer": 99, "isLock": true}]})"));
    // The id "x" of the second room is no number. Its row 1 stays hidden and the third room keeps
    // row 2, since a room's row follows its place in the reply.
    EXPECT_EQ(ShownRows(), 2) << "a room that does not read is left out";
    EXPECT_EQ(driver.Text(Row(0, "idText")), "7");
    EXPECT_FALSE(driver.IsActive(Row(0, "lockIcon")));
    EXPECT_EQ(driver.Text(Row(2, "nameText")), "Quá đông");
    EXPECT_TRUE(driver.IsActive(Row(2, "lockIcon")));
    // The reply asks for 99 seats.
    EXPECT_EQ(ShownSeats(2), 8) << "as many seats as the row has";

    browser().ShowRooms(Kestrum::JSON::Parse(R"({"code": 500, "data": []})"));
    ASSERT_TRUE(AlertShown());
    EXPECT_EQ(AlertText(), "Không thể lấy danh sách bàn chơi lúc này");
    // The rows are still those of the reply before.
    EXPECT_EQ(ShownRows(), 2) << "a refused list changes nothing";
}

} // namespace
} // namespace shell::community::testing
