// The exchange popup over a scripted server: the telcos the switches allow and their offers,
// the balance check and the confirm dialog, "cashOut" and its refusals, the history rows and
// their cache, cancelling a pending exchange and viewing a given card.
#include "ShopScreenTest.hpp"

#include "platform/ui/Image.hpp"
#include "platform/ui/ObjectPath.hpp"
#include "platform/ui/Text.hpp"
#include "shell/session/BroadcastReceiver.hpp"

namespace shell::shop::testing {
namespace {

using Kestrum::JSON::Parse;
using RozIz::client::CPlayer;
using RozIz::WebService::LobbyConfig;
using shell::session::BroadcastReceiver;

// A pending exchange, a given one, a refunded one and one of a status the client has no word for.
constexpr std::string_view History = R"({"ok": true, "data": [
    {"TimeCashout": "2024-03-01 10:00:00", "ItemId": "viettel 10000", "Price": 11500, "Seri": "", "NumberCard": "", "Status": 0, "TransId": 41},
    {"TimeCashout": "2024-02-28 09:30:00", "ItemId": "mobifone 100000", "Price": 115000, "Seri": "100000000000077", "NumberCard": "987654321077", "Status": 1, "TransId": 40},
    {"TimeCashout": "2024-02-27 08:00:00", "ItemId": "vinaphone 20000", "Price": 23000, "Seri": "", "NumberCard": "", "Status": 2, "TransId": 39},
    {"TimeCashout": "2024-02-26 08:00:00", "ItemId": "viettel", "Price": 5, "Seri": "", "NumberCard": "", "Status": 7, "TransId": 38}]})";

// Drives the exchange popup by its buttons. A test scripts the server's replies with Answer, lets
// requests and animations finish with Settle, then compares the texts on screen, the requests
// sent, the player's balance and the balances broadcast to the rest of the client.
class ExchangePopupTest : public ShopScreenTest {
protected:
    ExchangePopupTest() {
        BroadcastReceiver::Register(BroadcastReceiver::ACTION_UPDATE_CASH, [this](const std::any& payload) {
            // The cast needs exactly a std::int64_t in the payload; any other type throws
            // std::bad_any_cast.
            shownBalances.push_back(std::any_cast<std::int64_t>(payload));
        });
    }
    // The receiver holds this fixture's address, so it must be taken out before the fixture dies,
    // or a later broadcast would reach a dead object.
    ~ExchangePopupTest() override { BroadcastReceiver::UnRegister(BroadcastReceiver::ACTION_UPDATE_CASH); }

    void Open() {
        ui().popups().ShowAuthen(false);
        Settle();
    }
    void Click(std::string_view part) { ui().driver.Click(ShopUi::Exchange(part)); }
    [[nodiscard]] bool Shown(std::string_view part) const { return ui().driver.IsActive(ShopUi::Exchange(part)); }
    // Without a part this is the path of the button itself; Offer(1, "vndText") gives
    // "shopPanel/exchangeButtonParent/offer1/vndText".
    [[nodiscard]] static std::string Offer(int i, std::string_view part = {}) {
        std::string path = "shopPanel/exchangeButtonParent/offer" + std::to_string(i);
        return part.empty() ? path : path + "/" + std::string(part);
    }
    // The offers shown, "vndText|goldText|background".
    [[nodiscard]] std::vector<std::string> Offers() const {
        std::vector<std::string> offers;
        for (int i = 0; i < 6; ++i) {
            // Buttons beyond the end of a telco's list are hidden, so three amounts give three
            // entries and not six.
            if (Shown(Offer(i))) {
                offers.push_back(ui().driver.Text(ShopUi::Exchange(Offer(i, "vndText"))) + "|" +
                                 ui().driver.Text(ShopUi::Exchange(Offer(i, "goldText"))) + "|" +
                                 ui().driver.Get<platform::ui::Image>(ShopUi::Exchange(Offer(i))).sprite());
            }
        }
        return offers;
    }
    // The history rows' texts, "time|telco|prize|status|button" (button: its label, or "-").
    [[nodiscard]] std::vector<std::string> HistoryRows() const {
        std::vector<std::string> rows;
        const auto& content = ui().driver.Find(ShopUi::Exchange("historyExchangePanel/list/Viewport/Content"));
        // Counts the rows whether they are active or not, so rows left over from an earlier reply
        // would show up in the comparison.
        for (int i = 0; i < content.childCount(); ++i) {
            const platform::engine::GameObject& row = *content.GetChild(i);
            const auto text = [&row](std::string_view label) {
                return row.Find(label)->Get<platform::ui::Text>()->text();
            };
            const bool button = row.Find("btn")->activeSelf();
            rows.push_back(text("timeText") + "|" + text("telcoText") + "|" + text("prizeText") + "|" +
                           text("statusText") + "|" + (button ? text("btn/label") : "-"));
        }
        return rows;
    }
    // Clicks the button of history row i. The rows share the template's name: the row gets
    // one of its own for the driver to reach it by.
    void ClickRowButton(int i) {
        auto& content = ui().driver.Find(ShopUi::Exchange("historyExchangePanel/list/Viewport/Content"));
        // Guards the GetChild below against a missing row. A failure returns from this helper, not
        // from the test.
        ASSERT_LT(i, content.childCount());
        platform::engine::GameObject& row = *content.GetChild(i);
        row.SetName("row" + std::to_string(i));
        ui().driver.Click(platform::ui::path::Of(*row.Find("btn")));
    }
    void ShowHistory() {
        Click("tabs/toggleExchangeHistory");
        Settle();
    }

    std::vector<std::int64_t> shownBalances;
};

TEST_F(ExchangePopupTest, ItOpensOnTheFirstTelcoSwitchedOnWithItsOffers) {
    // Prices in gold are the card's amount and 15 percent more: 10,000 VND costs 11,500, shown as
    // 11.5K. The background names the telco, which tells whose offers are on screen.
    const struct {
        bool viettel, vinaphone, mobifone;
        std::vector<std::string> offers;
    } cases[] = {
        {true,
         true,
         true,
         {"10,000 VND|11.5K GOLD|card_viettel", "20,000 VND|23K GOLD|card_viettel",
          "50,000 VND|57.5K GOLD|card_viettel"}},
        {false, true, true, {"20,000 VND|23K GOLD|card_vinaphone", "50,000 VND|57.5K GOLD|card_vinaphone"}},
        {false,
         false,
         true,
         {"10,000 VND|11.5K GOLD|card_mobifone", "50,000 VND|57.5K GOLD|card_mobifone",
          "100,000 VND|115K GOLD|card_mobifone"}},
    };
    // The order of preference is Viettel, Vinaphone, Mobifone: with Viettel off the second case
    // opens on Vinaphone, and with both off the third opens on Mobifone.
    for (const auto& [viettel, vinaphone, mobifone, offers] : cases) {
        SCOPED_TRACE(offers.front());
        LobbyConfig::ActiveCashOutViettel = viettel;
        LobbyConfig::ActiveCashOutVinaphone = vinaphone;
        LobbyConfig::ActiveCashOutMobiphone = mobifone;
        Open();
        EXPECT_TRUE(Shown("shopPanel"));
        EXPECT_EQ(Shown("shopPanel/telcos/toggleExchangeVTT"), viettel);
        EXPECT_EQ(Shown("shopPanel/telcos/toggleExchangeVNP"), vinaphone);
        EXPECT_EQ(Offers(), offers);
        // Closed between the cases, so that the next Open has to choose its telco from the new
        // switches.
        ui().exchange().HideExchange();
        Settle();
    }

    // The last case left these two switched off, and the steps below need their tabs.
    LobbyConfig::ActiveCashOutViettel = true;
    LobbyConfig::ActiveCashOutVinaphone = true;
    Open();
    Click("shopPanel/telcos/toggleExchangeVMS");
    EXPECT_EQ(Offers().size(), 3u);
    EXPECT_EQ(Offers()[2], "100,000 VND|115K GOLD|card_mobifone");
    // The list is replaced while another telco is selected; choosing Vinaphone then reads the new
    // one, and of its 8 amounts 6 are shown.
    LobbyConfig::CashOutVinaphoneCards = Parse("[10000, 20000, 30000, 40000, 50000, 60000, 70000, 80000]");
    Click("shopPanel/telcos/toggleExchangeVNP");
    EXPECT_EQ(Offers().size(), 6u) << "a longer list is bounded by the scene's buttons";
    LobbyConfig::CashOutVinaphoneCards = Parse(R"(["ten", {}, 10000])");
    // Goes by way of Viettel, so that Vinaphone is selected anew and its changed list is read.
    Click("shopPanel/telcos/toggleExchangeVTT");
    Click("shopPanel/telcos/toggleExchangeVNP");
    EXPECT_EQ(Offers().size(), 1u) << "amounts that do not read are left out";
}

TEST_F(ExchangePopupTest, AnOfferAboveTheBalanceGetsAToastAndNoConfirm) {
    // One less than the 11,500 that the first offer costs, the nearest balance that must be
    // refused. The client decides this by itself, without a request.
    CPlayer::balance = 11499;
    Open();
    Click(Offer(0));
    EXPECT_EQ(ui().driver.Text(ShopUi::ToastText), "Số dư tài khoản không đủ để đổi vật phẩm này");
    EXPECT_FALSE(ui().driver.IsActive(ShopUi::ConfirmText));
    EXPECT_TRUE(Sent("cashOut").empty());
}

TEST_F(ExchangePopupTest, AConfirmedExchangeTakesItsPriceAndTheHistoryIsFetchedAgain) {
    // The history is fetched once before the exchange, so that there is a cached reply for the
    // exchange to make stale.
    Answer("cashOutHistory", std::string(History));
    Open();
    ShowHistory();
    Click("tabs/toggleShop");
    Click("shopPanel/telcos/toggleExchangeVMS");
    Click(Offer(1));
    Settle();
    EXPECT_EQ(ui().driver.Text(ShopUi::ConfirmText), "Xác nhận dùng 57,500 Chip để đổi vật phẩm mobifone 50,000?");
    // Tapping the offer just asks; the request has to wait for the confirm button.
    EXPECT_TRUE(Sent("cashOut").empty());

    Answer("cashOut", R"({"ok": true, "err": 0})");
    ui().driver.Click(ShopUi::ConfirmExchange);
    const auto sent = Sent("cashOut");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Keys(), (std::vector<std::string>{"cash", "telco"}));
    EXPECT_EQ(sent[0]["telco"]->Value(), "mobifone");
    // The request carries the price in chips, 57,500, and not the card's 50,000.
    EXPECT_EQ(sent[0]["cash"]->AsLong(), 57500);
    EXPECT_TRUE(ui().driver.IsActive(ShopUi::Loading));
    Settle();
    EXPECT_FALSE(ui().driver.IsActive(ShopUi::Loading));
    EXPECT_FALSE(ui().AlertShown()) << "the history tells";
    // This reply holds no balance, so the client takes the price off its own: 100,000 - 57,500 =
    // 42,500, which is then broadcast once.
    EXPECT_EQ(CPlayer::balance, 100000 - 57500);
    EXPECT_EQ(shownBalances, std::vector<std::int64_t>{42500});

    ShowHistory();
    // A successful exchange must drop the cached history, or the player would not find the new
    // exchange in it.
    EXPECT_EQ(Sent("cashOutHistory").size(), 2u) << "fetched again within the cache's time";
}

TEST_F(ExchangePopupTest, ASecondTapOnTheClosingConfirmHoldsNoSecondExchange) {
    Open();
    Click("shopPanel/telcos/toggleExchangeVMS");
    Click(Offer(1));
    Settle();
    Answer("cashOut", R"({"ok": true, "err": 0})");
    ui().driver.Click(ShopUi::ConfirmExchange);
    // A quick server: the reply is in and the loading panel gone while the dialog still
    // animates its close, its button under the player's finger.
    ui().driver.Frames(6);
    // The case depends on this: with the loading panel still up, the second tap would not put the
    // closing dialog to the test.
    ASSERT_FALSE(ui().driver.IsActive(ShopUi::Loading));
    ui().driver.Click(ShopUi::ConfirmExchange);
    Settle();
    // The confirmed action must be used up by the first tap; a second request would take the price
    // twice.
    EXPECT_EQ(Sent("cashOut").size(), 1u);
    EXPECT_EQ(CPlayer::balance, 100000 - 57500);
}

TEST_F(ExchangePopupTest, ARefusedExchangeSaysWhyOrNothingAndLeavesTheBalance) {
    // Three codes have a message of their own. Code 11 puts the reply's "require" into its text,
    // 50000 as 50,000. An unknown code, or a reply that is not an object, closes the loading panel
    // without a word.
    const struct {
        const char* reply;
        std::string alert; // empty: nothing shown
    } cases[] = {
        {R"({"ok": false, "err": 1})", "Số dư tài khoản không đủ để đổi vật phẩm này"},
        {R"({"ok": false, "err": 11, "require": 50000})",
         "Số dư tài khoản hiện tại không đủ. Số dư tài khoản sau khi mở phải còn lại tối thiểu là 50,000 Chip"},
        {R"({"ok": false, "err": 13})", "Hôm nay bạn đã mở hết, vui lòng quay lại vào ngày mai"},
        {R"({"ok": false, "err": 5})", ""},
        {R"([1, 2])", ""},
    };
    Open();
    for (const auto& [reply, alert] : cases) {
        SCOPED_TRACE(reply);
        Answer("cashOut", reply);
        Click(Offer(0));
        Settle();
        ui().driver.Click(ShopUi::ConfirmExchange);
        Settle();
        EXPECT_FALSE(ui().driver.IsActive(ShopUi::Loading));
        EXPECT_EQ(ui().AlertShown(), !alert.empty());
        if (!alert.empty()) {
            EXPECT_EQ(ui().Alert(), alert);
            // The alert is closed before the next round, which has to click an offer and must not
            // find an old message still shown.
            ui().CloseAlert();
        }
    }
    // One request for each round shows that a refusal leaves the popup ready for another try.
    EXPECT_EQ(Sent("cashOut").size(), std::size(cases));
    EXPECT_EQ(CPlayer::balance, 100000);
    EXPECT_TRUE(shownBalances.empty());
}

TEST_F(ExchangePopupTest, TheHistoryShowsEachExchangeWithWhatCanBeDoneWithIt) {
    Answer("cashOutHistory", std::string(History));
    Open();
    ShowHistory();
    EXPECT_FALSE(Shown("shopPanel"));
    // Telco and prize come from ItemId, not from Price: "viettel 10000" is split into VIETTEL and
    // 10,000, and "viettel" with no amount gives an empty telco and 0. Status 0 can be cancelled,
    // 1 viewed and 2 neither; the unknown 7 reads as in progress and can be cancelled.
    EXPECT_EQ(HistoryRows(), (std::vector<std::string>{
                                 "2024-03-01 10:00:00|VIETTEL|10,000|Chờ duyệt|Hủy",
                                 "2024-02-28 09:30:00|MOBIFONE|100,000|Thành công|Xem",
                                 "2024-02-27 08:00:00|VINAPHONE|20,000|Hủy \n Được hoàn tiền|-",
                                 "2024-02-26 08:00:00||0|Đang xử lý|Hủy",
                             }));

    ClickRowButton(1);
    EXPECT_EQ(ui().Alert(), "Thẻ cào MOBIFONE 100,000 \n Seri: 100000000000077 \n Mã thẻ: 987654321077");
    ui().CloseAlert();

    Answer("cancelCashOut", R"({"ok": true, "err": 0, "cash": 111500})");
    ClickRowButton(0);
    // Read before Settle, while the reply is still out. With its button gone, the row cannot send
    // a second cancel for the same exchange.
    EXPECT_EQ(HistoryRows()[0], "2024-03-01 10:00:00|VIETTEL|10,000|Chờ duyệt|-") << "hidden before the reply";
    const auto sent = Sent("cancelCashOut");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["transId"]->AsLong(), 41);
    // The price paid goes back, 11,500, not the card's 10,000; the message about the refund shows
    // the same sum.
    EXPECT_EQ(sent[0]["price"]->AsLong(), 11500);
    Settle();
    EXPECT_EQ(ui().Alert(), "Hủy đổi thưởng thành công, bạn được hoàn lại 11,500 Chip");
    // Unlike an exchange, a cancel takes the balance from the reply's "cash", here 100,000 +
    // 11,500.
    EXPECT_EQ(CPlayer::balance, 111500) << "the server's balance";
    EXPECT_EQ(shownBalances, std::vector<std::int64_t>{111500});
    ui().CloseAlert();

    Answer("cancelCashOut", R"({"ok": false, "err": 1})");
    // The row with the unknown status sends a cancel as well; its refusal must leave the balance
    // from the first cancel as it was.
    ClickRowButton(3);
    Settle();
    EXPECT_FALSE(ui().AlertShown()) << "a refused cancel shows nothing";
    EXPECT_FALSE(ui().driver.IsActive(ShopUi::Loading));
    EXPECT_EQ(CPlayer::balance, 111500);
}

// The history shows the cards given: within its cache's seconds the next player signed in on
// this device still gets a history of their own.
TEST_F(ExchangePopupTest, TheHistoryCachedForOnePlayerIsNotShownToTheNext) {
    Answer("cashOutHistory", std::string(History));
    Open();
    ShowHistory();
    ASSERT_EQ(HistoryRows().size(), 4u);
    ui().popups().HidePopupWhenQuit();

    // A new player id is what sets the two fetches apart, as no waiting time is added between
    // them.
    CPlayer::id = 100002;
    Answer("cashOutHistory", R"({"ok": true, "data": []})");
    Open();
    ShowHistory();
    EXPECT_EQ(Sent("cashOutHistory").size(), 2u);
    // The empty reply must also clear the four rows drawn for the player before.
    EXPECT_TRUE(HistoryRows().empty());
}

TEST_F(ExchangePopupTest, AHistoryReplyIsUsedAgainForFiveSecondsOnly) {
    Answer("cashOutHistory", std::string(History));
    Open();
    ShowHistory();
    ASSERT_EQ(Sent("cashOutHistory").size(), 1u);
    const struct {
        double after;
        std::size_t asked;
    } steps[] = {{3.0, 1}, {7.0, 2}, {63.0, 3}};
    for (const auto& [after, asked] : steps) {
        SCOPED_TRACE(after);
        Click("tabs/toggleShop");
        ui().driver.Advance(after, 10.0);
        ShowHistory();
        EXPECT_EQ(Sent("cashOutHistory").size(), asked) << "elapsed time, not its seconds within the minute";
        // The four rows must be there whether the reply came from the cache or from the server.
        EXPECT_EQ(HistoryRows().size(), 4u);
    }

    Answer("cashOutHistory", R"({"ok": false, "err": 1})");
    Click("tabs/toggleShop");
    // 6 s takes the cached reply past its five seconds, so the refusal is really received; it
    // empties the list and still closes the loading panel.
    ui().driver.Advance(6.0, 10.0);
    ShowHistory();
    EXPECT_TRUE(HistoryRows().empty());
    EXPECT_FALSE(ui().driver.IsActive(ShopUi::Loading));
}

} // namespace
} // namespace shell::shop::testing
