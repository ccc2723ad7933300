// The lobby's popups as the client reaches them from its start: the splash brings the lobby
// from the packed bundle, the player logs in through the form, and every button of the lobby
// opens its popup with what the local server holds for the player.
#include "tests/app/ClientOnLoopback.hpp"

#include "server/community/Announcements.hpp"
#include "server/community/Calendar.hpp"
#include "server/community/Rankings.hpp"
#include "shell/popups/UIController.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/session/StringUtil.hpp"

namespace roziz::testing {
namespace {

using RozIz::client::CPlayer;
using RozIz::client::StringUtil;
using Transaction = server::accounts::AccountStore::Transaction;

constexpr std::string_view Name = "road_player";
constexpr std::string_view Password = "road-Secret-7";
constexpr std::string_view Nickname = "RoadFish";

class LobbyPopupsTest : public ClientOnLoopback {
protected:
    void SetUp() override {
        const auto made = server.Accounts().Register(std::string(Name), std::string(Password), "road-device");
        ASSERT_EQ(made.status, server::accounts::RegisterStatus::Created);
        me = made.account.id;
        const auto rival = server.Accounts().Register("rival_player", std::string(Password), "rival-device");
        ASSERT_EQ(server.Accounts().SetNickname(rival.account.id, "CaMapVang"),
                  server::accounts::NicknameStatus::Updated);
        const server::community::Calendar calendar({}, 7 * 60);
        const server::community::RankingKey week{server::community::RankingPeriod::Week,
                                                 server::community::Calendar::WeekOf(calendar.Today())};
        Transact([&](Transaction& transaction) {
            server::community::Announcements::Post(transaction, me, server::community::AnnouncementType::Admin,
                                                   "Quà tặng tân thủ", calendar.NowMs());
            server::community::Rankings::Add(transaction, week, rival.account.id, 90000, calendar.NowMs());
            server::community::Rankings::Add(transaction, week, me, 25000, calendar.NowMs());
        });
        ASSERT_TRUE(LobbyOpens()) << ::testing::PrintToString(driver.Log());
    }

    // Logs in through the form and lets the sign-in's requests be answered.
    void SignIn() {
        ASSERT_TRUE(LogIn(Name, Password)) << ::testing::PrintToString(driver.Log());
        Run(0.6);
    }

    [[nodiscard]] static std::string In(std::string_view popup, std::string_view path) {
        return std::string(popup) + "/window/" + std::string(path);
    }
    [[nodiscard]] std::string Balance() const { return driver.Text(std::string(Profile) + "/balance"); }

    static constexpr std::string_view Recharge = "Shop/rechargePanel";
    static constexpr std::string_view Exchange = "Shop/exchangePanel";
    static constexpr std::string_view ConfirmPanel = "UIController/confirmPanel";
    static constexpr std::string_view ConfirmExchange = "UIController/confirmPanel/window/buttons/btnConfirmExchange";
    // What the client shows when the server tells it of the 10100 coins of a 10000 Viettel card.
    [[nodiscard]] static std::string CardCredited() {
        return "Số dư tài khoản thay đổi " + StringUtil::abbreviateNumber(10100.0, 2) + "\nLý do: Nạp thẻ";
    }
    static constexpr std::string_view CardTaken =
        "Thẻ đã được hệ thống tiếp nhận, quý khách vui lòng đợi để hệ thống xử lý!";

    // Sends a Viettel test card from the open recharge popup; true once the alert shows the text
    // (a push that follows the reply replaces the reply's alert).
    bool TopUpShows(std::string_view serial, std::string_view number, std::string_view text) {
        driver.Type(In(Recharge, "scPanel/seriInput"), serial);
        driver.Type(In(Recharge, "scPanel/pinInput"), number);
        driver.Click(In(Recharge, "scPanel/btnRecharge"));
        return Until([&] { return driver.IsActive(AlertPanel) && driver.Text(Alert) == text; });
    }
    [[nodiscard]] std::int64_t ServerBalance() { return server.Accounts().Find(me)->cash; }

    std::int64_t me = 0;
};

TEST_F(LobbyPopupsTest, ThePlayerWithoutANicknameIsAskedForOneAndTheMailboxHasCountedTheBadge) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    constexpr std::string_view Popup = "Community/changeNickNamePanel";
    ASSERT_TRUE(driver.IsActive(Popup)) << "the sign-in asks a player without a nickname for one";
    driver.Type(In(Popup, "nicknameInput"), Nickname);
    driver.Click(In(Popup, "btnUpdate"));
    ASSERT_TRUE(Until([&] { return !driver.IsActive(Popup); }));
    EXPECT_EQ(driver.Text(std::string(Profile) + "/nickName"), Nickname);
    EXPECT_EQ(server.Accounts().Find(me)->nickname, Nickname);

    EXPECT_TRUE(driver.IsActive(std::string(Menu) + "/btnMail/badge")) << "counted at the sign-in, unopened";
    EXPECT_EQ(driver.Text(std::string(Menu) + "/btnMail/badge/count"), "1");
}

TEST_F(LobbyPopupsTest, EachButtonOfTheLobbyOpensItsPopupWithTheServersContent) {
    ASSERT_EQ(server.Accounts().SetNickname(me, Nickname), server::accounts::NicknameStatus::Updated);
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_FALSE(driver.IsActive("Community/changeNickNamePanel"));

    Press(std::string(Menu) + "/btnMail");
    constexpr std::string_view Mail = "Community/announcementPanel";
    ASSERT_TRUE(driver.IsActive(Mail));
    EXPECT_EQ(driver.Text(In(Mail, "list/Viewport/announcementParent/0/shortDescText")), "Quà tặng tân thủ");
    EXPECT_EQ(driver.Text(In(Mail, "list/Viewport/announcementParent/0/nameText")), "Admin");
    Press(In(Mail, "btnClose"));
    EXPECT_FALSE(driver.IsActive(Mail));

    Press(std::string(Menu) + "/btnTop");
    constexpr std::string_view Top = "Community/topPanel";
    ASSERT_TRUE(driver.IsActive(Top));
    const std::string week = In(Top, "rankingPanel/topWeekPanel/Viewport/topWeekParent/");
    EXPECT_EQ(driver.Text(week + "0/playerName"), "CaMapVang");
    EXPECT_EQ(driver.Text(week + "1/winMoneyText"), "25,000");
    EXPECT_EQ(driver.Text(In(Top, "rankingPanel/myRank/playerName")), Nickname);
    EXPECT_TRUE(driver.IsActive(In(Top, "rankingPanel/myRank/top3Image"))) << "second place: a medal";
    Press(In(Top, "btnClose"));

    Press(Profile);
    constexpr std::string_view Info = "Community/infoPanel";
    ASSERT_TRUE(driver.IsActive(Info));
    EXPECT_EQ(driver.Text(In(Info, "baseInfoPanel/myId")), "ID: " + std::to_string(me));
    Press(In(Info, "btnClose"));

    // The check-in credits the server's reward; the profile bar hears of the new balance.
    const std::int64_t before = ServerBalance();
    Press(std::string(Menu) + "/btnFree");
    constexpr std::string_view Free = "Community/freePanel";
    ASSERT_TRUE(driver.IsActive(Free));
    driver.Click(In(Free, "dailyPanel/btnBaodanh"));
    EXPECT_EQ(AlertShown(),
              "Chúc mừng bạn đã báo danh thành công, bạn nhận được 1,000 Chip, item bắn nhanh 0, item ngắm bắn 0");
    CloseAlert();
    EXPECT_EQ(ServerBalance(), before + 1000);
    EXPECT_EQ(Balance(), StringUtil::FormatNumber(before + 1000));
    Press(In(Free, "btnClose"));

    // The card rooms list the server's rooms; a join it accepts has no card game to load.
    Press("Canvas/content/games/viewport/list/tileCards");
    constexpr std::string_view Rooms = "Community/cardGameRoomPanel";
    ASSERT_TRUE(driver.IsActive(Rooms));
    EXPECT_EQ(driver.Text(In(Rooms, "list/Viewport/listTableParent/0/blindText")), "1,000");
    driver.Click(In(Rooms, "list/Viewport/listTableParent/0/btnJoin"));
    EXPECT_EQ(AlertShown(), shell::popups::UIController::FeatureInDevelopment);
    CloseAlert();
    EXPECT_EQ(driver.engine().scenes().activeScene().name(), "Lobby");
    Press(In(Rooms, "btnClose"));
    EXPECT_FALSE(driver.IsActive(Rooms));

    // A test card of the server's processor tops up; the server tells the profile bar.
    const std::int64_t beforeCard = ServerBalance();
    Press(std::string(Menu) + "/btnShop");
    ASSERT_TRUE(driver.IsActive(Recharge));
    EXPECT_TRUE(TopUpShows("10000000001", "1111111111111", CardCredited())) << driver.Text(Alert);
    CloseAlert();
    EXPECT_EQ(ServerBalance(), beforeCard + 10100);
    EXPECT_EQ(Balance(), StringUtil::FormatNumber(beforeCard + 10100));
    Press(In(Recharge, "btnClose"));

    // The first Viettel card of the exchange, 10000, costs 11500; the profile bar follows.
    const std::int64_t beforeExchange = ServerBalance();
    const std::int64_t shownBefore = CPlayer::balance;
    Press(std::string(Menu) + "/btnExchange");
    ASSERT_TRUE(driver.IsActive(Exchange));
    Press(In(Exchange, "shopPanel/exchangeButtonParent/offer0"));
    Press(ConfirmExchange);
    ASSERT_TRUE(Until([&] { return ServerBalance() == beforeExchange - 11500; }));
    EXPECT_EQ(Balance(), StringUtil::FormatNumber(shownBefore - 11500));
    Press(In(Exchange, "btnClose"));
    EXPECT_FALSE(driver.IsActive(Exchange));
}

// The lobby's balance follows a card top-up without a new sign-in, and so does the exchange's
// check of it: an offer the player could not afford before the card opens its confirmation now.
TEST_F(LobbyPopupsTest, ATestCardTopUpRaisesTheLobbysBalanceWithoutANewSignIn) {
    ASSERT_EQ(server.Accounts().SetNickname(me, Nickname), server::accounts::NicknameStatus::Updated);
    const std::int64_t starting = ServerBalance();
    Transact([&](Transaction& transaction) { ASSERT_TRUE(transaction.TryDebit(me, starting - 5000).Ok()); });
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_EQ(Balance(), "5,000");

    Press(std::string(Menu) + "/btnExchange");
    ASSERT_TRUE(driver.IsActive(Exchange));
    driver.Click(In(Exchange, "shopPanel/exchangeButtonParent/offer0"));
    EXPECT_EQ(driver.Text(Toast), "Số dư tài khoản không đủ để đổi vật phẩm này") << "11500 is more than 5000";
    EXPECT_FALSE(driver.IsActive(ConfirmPanel));
    Press(In(Exchange, "btnClose"));

    Press(std::string(Menu) + "/btnShop");
    ASSERT_TRUE(driver.IsActive(Recharge));
    EXPECT_TRUE(TopUpShows("10000000003", "3333333333333", CardTaken)) << driver.Text(Alert);
    Run(0.3);
    EXPECT_EQ(driver.Text(Alert), CardTaken) << "a pending card brings nothing yet";
    CloseAlert();
    EXPECT_EQ(Balance(), "5,000");
    EXPECT_TRUE(TopUpShows("10000000001", "1111111111111", CardCredited())) << driver.Text(Alert);
    CloseAlert();
    EXPECT_EQ(ServerBalance(), 15100);
    EXPECT_EQ(Balance(), "15,100");
    EXPECT_EQ(CPlayer::balance, 15100);
    Press(In(Recharge, "btnClose"));

    Press(std::string(Menu) + "/btnExchange");
    Press(In(Exchange, "shopPanel/exchangeButtonParent/offer0"));
    ASSERT_TRUE(driver.IsActive(ConfirmPanel)) << driver.Text(Toast);
    Press(ConfirmExchange);
    ASSERT_TRUE(Until([&] { return ServerBalance() == 15100 - 11500; }));
    EXPECT_EQ(Balance(), "3,600");
}

} // namespace
} // namespace roziz::testing
