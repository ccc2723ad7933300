// The recharge popup over a scripted server: the tabs the switches allow, the scratch-card
// page's telcos, amounts and table, the gift code, the history and its cache.
#include "ShopScreenTest.hpp"

#include "messaging/upward/Instance.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "shell/session/BroadcastReceiver.hpp"
#include "tests/kit/CallLog.hpp"
#include "tests/kit/RecordingGamePlayController.hpp"

namespace shell::shop::testing {
namespace {

using Kestrum::JSON::Parse;
using RozIz::client::CPlayer;
using RozIz::WebService::LobbyConfig;

// Parts are named by their path under the recharge panel, and ShopUi::Recharge completes it, so a
// test reads "scPanel/btnRecharge" and not the whole path. The helpers work through the driver as
// a player would; replies are scripted with Answer, and the requests that went out are read back
// with Sent.
class RechargePopupTest : public ShopScreenTest {
protected:
    // Takes the same entry as the lobby's top-up button, so ActiveCashIn has to be on: with it off
    // this shows the development notice and no popup. The popup opens on the scratch-card page,
    // which is why the tests can type a card straight afterwards.
    void Open() {
        ui().popups().ShowAuthen(true);
        Settle();
    }
    [[nodiscard]] bool Shown(std::string_view part) const { return ui().driver.IsActive(ShopUi::Recharge(part)); }
    void TypeCard(std::string_view seri, std::string_view pin) {
        ui().driver.Type(ShopUi::Recharge("scPanel/seriInput"), seri);
        ui().driver.Type(ShopUi::Recharge("scPanel/pinInput"), pin);
    }
    void Click(std::string_view part) { ui().driver.Click(ShopUi::Recharge(part)); }
    // The history rows' texts, "time|type|amount|status".
    [[nodiscard]] std::vector<std::string> HistoryRows() const {
        // Children are read in their order on screen and without asking whether they are active,
        // so a row left over from an earlier fill would appear here as an extra entry. That makes
        // an empty result proof that the old rows were removed.
        std::vector<std::string> rows;
        const auto& content = ui().driver.Find(ShopUi::Recharge("historyRechargePanel/list/Viewport/Content"));
        for (int i = 0; i < content.childCount(); ++i) {
            const platform::engine::GameObject& row = *content.GetChild(i);
            const auto text = [&row](std::string_view label) { return row.Find(label)->Get<platform::ui::Text>()->text(); };
            rows.push_back(text("text2") + "|" + text("text3") + "|" + text("text4") + "|" + text("text5"));
        }
        return rows;
    }
};

// The second row is the one the name speaks of: cash-in is off and cash-out is on, and a top-up
// must end in the notice, not in the exchange panel that happens to be available. The fourth row
// is its mirror for the exchange.
TEST_F(RechargePopupTest, TheTopUpEntryNeverFallsThroughToTheExchange) {
    const struct {
        bool cashIn, cashOut, isRecharge;
        std::string_view opens; // empty: the development notice
    } cases[] = {
        {true, true, true, "rechargePanel"}, {false, true, true, ""}, {true, true, false, "exchangePanel"},
        {true, false, false, ""},            {false, false, true, ""},
    };
    for (const auto& [cashIn, cashOut, isRecharge, opens] : cases) {
        SCOPED_TRACE(std::string(isRecharge ? "recharge" : "exchange") + (cashIn ? " in" : "") + (cashOut ? " out" : ""));
        LobbyConfig::ActiveCashIn = cashIn;
        LobbyConfig::ActiveCashOut = cashOut;
        ui().popups().ShowAuthen(isRecharge);
        Settle();
        // Both panels are checked for each case, so opening the wrong one, or both at once, fails
        // as well as opening none.
        EXPECT_EQ(ui().driver.IsActive("Shop/rechargePanel"), opens == "rechargePanel");
        EXPECT_EQ(ui().driver.IsActive("Shop/exchangePanel"), opens == "exchangePanel");
        EXPECT_EQ(ui().AlertShown(), opens.empty());
        if (opens.empty()) {
            EXPECT_EQ(ui().Alert(), "Tính năng đang phát triển");
        }
        // The same screens serve all five cases. A panel or notice left open here would still be
        // active in the next round and be taken for that round's result.
        ui().popups().HidePopupWhenQuit();
        ui().popups().HideAlert();
        Settle();
    }
}

TEST_F(RechargePopupTest, ItOpensOnTheTabTheSwitchesAllow) {
    LobbyConfig::ActiveGiftCode = false;
    LobbyConfig::ActiveCashIn = false;
    // ShowRecharge is called directly because ShowAuthen would stop at the notice while
    // ActiveCashIn is off. The argument true prefers the gift tab; with gift codes and cards both
    // off the popup falls back to the store.
    ui().recharge().ShowRecharge(true);
    Settle();
    EXPECT_TRUE(Shown("iapPanel")) << "the store tab is the fallback";
    EXPECT_FALSE(Shown("tabs/toggleGift"));
    EXPECT_FALSE(Shown("tabs/toggleSc"));
    EXPECT_TRUE(Shown("tabs/toggleIap"));
    ui().recharge().HideRecharge();
    Settle();

    LobbyConfig::ActiveGiftCode = true;
    LobbyConfig::ActiveCashIn = true;
    ui().recharge().ShowRecharge(true);
    Settle();
    EXPECT_TRUE(Shown("giftPanel"));
    EXPECT_FALSE(Shown("scPanel"));
    // The popup is still open from the call before, so this also shows that a second call moves an
    // open popup from the gift tab to the scratch cards.
    ui().recharge().ShowRecharge(false);
    Settle();
    EXPECT_TRUE(Shown("scPanel")) << "the entry of every screen opens on the scratch-card tab";
    EXPECT_FALSE(Shown("giftPanel"));
    EXPECT_TRUE(Shown("tabs/toggleGift"));
}

TEST_F(RechargePopupTest, TheAmountTableListsEveryTelcosAmountsAndTheDropDownTheChosenOnes) {
    // The three lists overlap and are not all in ascending order. The table merges them to 10,000,
    // 20,000 and 50,000, each amount once, although no single telco sells all three.
    LobbyConfig::ViettelCards = Parse("[10000, 50000]");
    LobbyConfig::MobiphoneCards = Parse("[20000, 10000]");
    LobbyConfig::VinaphoneCards = Parse("[20000]");
    // A bonus belongs to an amount, not to a position in the telco's own list: 50,000 is the
    // second Viettel card here but takes the fourth rate, 10. Only that place differs from 1, so
    // reading a wrong index would show in the table.
    LobbyConfig::VTTR = Parse("[1, 1, 1, 10, 1, 1, 1, 1]");
    LobbyConfig::VMSR = Parse("[0, 0, 0, 0, 0, 0, 0, 0]");
    Open();
    const std::string table = ShopUi::Recharge("scPanel/rates/rechargeDenominationText");
    EXPECT_EQ(ui().driver.Text(table),
              "10,000 vnđ     =   10,000 Chip  <color=yellow>(+1%)</color>\n"
              "20,000 vnđ     =   20,000 Chip  <color=yellow>(+1%)</color>\n"
              "50,000 vnđ     =   50,000 Chip  <color=yellow>(+10%)</color>\n");
    EXPECT_EQ(ui().recharge().telcoSelected, "viettel");

    Click("scPanel/telcos/toggleVMS");
    EXPECT_EQ(ui().recharge().telcoSelected, "mobifone");
    // A rate of 0 drops the whole coloured bonus, not just its number.
    EXPECT_EQ(ui().driver.Text(table),
              "10,000 vnđ     =   10,000 Chip\n20,000 vnđ     =   20,000 Chip\n50,000 vnđ     =   50,000 Chip\n")
        << "the same amounts, Mobifone's bonuses";
    const auto& options = ui().driver.Get<platform::ui::Dropdown>(ShopUi::Recharge("scPanel/dropDownRecharge")).options();
    ASSERT_EQ(options.size(), 2u);
    // The drop-down keeps the order of the configured list, 20,000 before 10,000, unlike the
    // sorted table.
    EXPECT_EQ(options[0].text, "20,000");
    EXPECT_EQ(options[1].text, "10,000");

    // Picking the second entry and then the first again proves that the amount sent follows the
    // latest choice: 20,000 is expected, not the 10,000 picked in between.
    ui().driver.Pick(ShopUi::Recharge("scPanel/dropDownRecharge"), 1);
    ui().driver.Pick(ShopUi::Recharge("scPanel/dropDownRecharge"), 0);
    TypeCard("100000000000001", "111111111111");
    Click("scPanel/btnRecharge");
    const auto sent = Sent("cardIn");
    ASSERT_EQ(sent.size(), 1u);
    // The vectors are compared in order, so the test fixes the sequence of the fields as well as
    // their names.
    EXPECT_EQ(sent[0]->Keys(), (std::vector<std::string>{"seri", "number", "telco", "cash", "provider", "platform"}));
    EXPECT_EQ(sent[0]["telco"]->Value(), "mobifone");
    EXPECT_EQ(sent[0]["seri"]->Value(), "100000000000001");
    EXPECT_EQ(sent[0]["number"]->Value(), "111111111111");
    EXPECT_EQ(sent[0]["cash"]->AsInt(), 20000);
    EXPECT_EQ(sent[0]["provider"]->Value(), "SELKAMORN_ADR");
    EXPECT_EQ(sent[0]["platform"]->AsInt(), 2);
}

TEST_F(RechargePopupTest, TelcosSwitchedOffAreHiddenAndTheNextOneIsChosen) {
    LobbyConfig::ActiveViettel = false;
    Open();
    EXPECT_FALSE(Shown("scPanel/telcos/toggleVTT"));
    EXPECT_TRUE(Shown("scPanel/telcos/toggleVNP"));
    // Vinaphone comes before Mobifone when the first choice is missing, though Mobifone is not
    // switched off here.
    EXPECT_EQ(ui().recharge().telcoSelected, "vinaphone");
}

TEST_F(RechargePopupTest, TheInputsAreCheckedBeforeAnythingIsSent) {
    Open();
    Click("scPanel/btnRecharge");
    EXPECT_EQ(ui().Alert(), "Vui lòng nhập mã thẻ") << "both empty: only the card number is asked for";
    ui().CloseAlert();
    // With the card number filled in, the check goes on to the serial, which is still empty.
    ui().driver.Type(ShopUi::Recharge("scPanel/pinInput"), "1111111111111");
    Click("scPanel/btnRecharge");
    EXPECT_EQ(ui().Alert(), "Vui lòng nhập số seri");
    EXPECT_TRUE(Sent("cardIn").empty());
}

TEST_F(RechargePopupTest, ACardRepliesWithTheServersVerdictAndTheInputsKeepTheirText) {
    Open();
    TypeCard("10000000002", "2222222222222");
    Answer("cardIn", R"({"ok": false, "err": -102})");
    Click("scPanel/btnRecharge");
    // The reply is scripted but not delivered until Settle, so the loading screen can be seen
    // between the click and the answer.
    EXPECT_TRUE(ui().driver.IsActive(ShopUi::Loading));
    Settle();
    // The alert is open with an empty text, so its presence has to be checked apart from its
    // words.
    EXPECT_TRUE(ui().AlertShown());
    EXPECT_EQ(ui().Alert(), "") << "-102 without a message";
    EXPECT_EQ(ui().driver.Text(ShopUi::Recharge("scPanel/seriInput")), "10000000002");
    EXPECT_FALSE(ui().driver.IsActive(ShopUi::Loading));
    ui().CloseAlert();

    Answer("cardIn", R"({"ok": true, "err": 0})");
    // Nothing is typed again: this second request depends on the refused card's text still being
    // in the inputs.
    Click("scPanel/btnRecharge");
    Settle();
    EXPECT_EQ(ui().Alert(), "Thẻ đã được hệ thống tiếp nhận, quý khách vui lòng đợi để hệ thống xử lý!");
    EXPECT_EQ(ui().driver.Text(ShopUi::Recharge("scPanel/pinInput")), "2222222222222");
}

TEST_F(RechargePopupTest, AGiftCodeCreditsTheBalanceEverywhereItIsShown) {
    testkit::CallLog calls;
    const auto table = std::make_shared<testkit::RecordingGamePlayController>(calls);
    messaging::upward::Instance<messaging::upward::GamePlayController>::Register(table);
    std::vector<std::int64_t> lobbyBalance;
    using shell::session::BroadcastReceiver;
    BroadcastReceiver::Register(BroadcastReceiver::ACTION_UPDATE_CASH, [&lobbyBalance](const std::any& payload) {
        // The cast needs the broadcast to carry exactly a std::int64_t; another integer type would
        // throw std::bad_any_cast.
        lobbyBalance.push_back(std::any_cast<std::int64_t>(payload));
    });
    CPlayer::posIndex = 2;
    Open();
    Click("tabs/toggleGift");
    Click("giftPanel/btnGift");
    EXPECT_EQ(ui().Alert(), "Vui lòng nhập giftcode");
    ui().CloseAlert();

    const struct {
        const char* reply;
        std::string alert;
    } refusals[] = {{R"({"ok": false, "err": -3})", "Sai mã xác nhận, vui lòng thử lại"},
                    {R"({"ok": false, "err": -1})", "Giftcode không tồn tại hoặc đã được sử dụng"}};
    for (const auto& [reply, alert] : refusals) {
        SCOPED_TRACE(reply);
        Answer("giftCode", reply);
        // Typed anew in each round, because a refusal empties the input.
        ui().driver.Type(ShopUi::Recharge("giftPanel/giftInput"), "TET-2024");
        Click("giftPanel/btnGift");
        Settle();
        EXPECT_EQ(ui().Alert(), alert);
        EXPECT_EQ(ui().driver.Text(ShopUi::Recharge("giftPanel/giftInput")), "") << "cleared";
        ui().CloseAlert();
    }
    // The two numbers have different uses: amount goes into the alert, while cash is the new
    // balance itself and is not added to the old one.
    Answer("giftCode", R"({"ok": true, "err": 0, "amount": 5000, "cash": 105000})");
    ui().driver.Type(ShopUi::Recharge("giftPanel/giftInput"), "TET-2024");
    Click("giftPanel/btnGift");
    Settle();
    EXPECT_EQ(ui().Alert(), "Bạn đã được cộng 5,000 vào tài khoản");
    EXPECT_EQ(CPlayer::balance, 105000);
    // One entry in the list also shows that neither refusal broadcast a balance.
    EXPECT_EQ(lobbyBalance, std::vector<std::int64_t>{105000});
    EXPECT_TRUE(calls.Contains("ChangeBalance(2,105000)"));
    EXPECT_EQ(Sent("giftCode").back()["code"]->Value(), "TET-2024");
    // The handler refers to a local vector, so it must be gone before the test returns.
    BroadcastReceiver::UnRegister(BroadcastReceiver::ACTION_UPDATE_CASH);
}

TEST_F(RechargePopupTest, TheHistoryIsFetchedAgainOnlyAfterACardWasTaken) {
    // A rate of 1.5 makes 10001 come to 15001.5, which the row shows as 15,001: the fraction is
    // cut, not rounded. The gift code and store amounts are shown as they came, without the rate.
    const testkit::ScopedValue rate{LobbyConfig::CashInRate, 1.5F};
    Answer("chargingHistory", R"({"ok": true, "err": 0,
        "cardsIn": [{"created_time": "2024-03-01 10:00:30", "card_type": "viettel", "card_amount": 10001, "status": 100}],
        "giftCode": [{"use_time": "2024-03-01 10:00:10", "gift_code": "TET-2024", "cash": 5000}],
        "iap": [{"use_time": "2024-03-01 10:01:00", "cash": 20000}]})");
    Open();
    Click("tabs/toggleRechargeHistory");
    Settle();
    // Rows from the three lists are merged newest first. The card at 10:00:30 stands above the
    // gift code at 10:00:10, so the order uses the seconds even though the text stops at the
    // minute.
    EXPECT_EQ(HistoryRows(), (std::vector<std::string>{"2024-03-01 10:01|IAP|20,000|Thành công",
                                                       "2024-03-01 10:00|viettel|15,001|Chờ duyệt",
                                                       "2024-03-01 10:00|GiftCode\nTET-2024|5,000|Thành công"}));
    EXPECT_EQ(ui().driver.Get<platform::ui::Image>(
                  ShopUi::Recharge("historyRechargePanel/list/Viewport/Content/historyItemPrefab"))
                  .sprite(),
              "row_bg_0");

    // Goes by way of the scratch-card tab so that the history tab is selected afresh and has to
    // fill its list again.
    const auto showHistoryAgain = [this] {
        Click("tabs/toggleSc");
        Click("tabs/toggleRechargeHistory");
        Settle();
    };
    Answer("giftCode", R"({"ok": true, "err": 0, "amount": 5000, "cash": 105000})");
    Click("tabs/toggleGift");
    ui().driver.Type(ShopUi::Recharge("giftPanel/giftInput"), "CODE-2");
    Click("giftPanel/btnGift");
    Settle();
    ui().CloseAlert();
    showHistoryAgain();
    EXPECT_EQ(Sent("chargingHistory").size(), 1u) << "a gift code keeps the cache";
    EXPECT_EQ(HistoryRows().size(), 3u) << "rebuilt from the cache";

    Answer("cardIn", R"({"ok": true, "err": 0})");
    Click("tabs/toggleSc");
    TypeCard("10000000001", "1111111111111");
    Click("scPanel/btnRecharge");
    Settle();
    ui().CloseAlert();
    Click("tabs/toggleRechargeHistory");
    Settle();
    EXPECT_EQ(Sent("chargingHistory").size(), 2u) << "a card taken clears the cache";

    Answer("chargingHistory", R"({"ok": false, "err": 500})");
    // Emptied by hand to force another request without having to send one more card.
    ui().recharge().cacheRechargeHistory = Kestrum::NodeRef();
    showHistoryAgain();
    // The three rows shown before must go, even though the refusal brings none to replace them.
    EXPECT_TRUE(HistoryRows().empty());
    EXPECT_FALSE(ui().recharge().cacheRechargeHistory.IsAbsent()) << "a refusal is cached too";
}

// The popup lives for the run, over every account signed in on this device: the history of
// one is never shown to the next.
TEST_F(RechargePopupTest, TheHistoryCachedForOnePlayerIsNotShownToTheNext) {
    Answer("chargingHistory", R"({"ok": true, "err": 0, "cardsIn": [],
        "giftCode": [{"use_time": "2024-03-01 10:00:10", "gift_code": "ALICE-CODE", "cash": 5000}], "iap": []})");
    Open();
    Click("tabs/toggleRechargeHistory");
    Settle();
    ASSERT_EQ(HistoryRows().size(), 1u);
    // Closes the popup but keeps the same screens, so whatever the popup has cached is still in
    // memory when the next player opens it.
    ui().popups().HidePopupWhenQuit();

    // The player's id is what changes between the two openings; no card is taken that would clear
    // the cache.
    CPlayer::id = 100002;
    Answer("chargingHistory", R"({"ok": true, "err": 0, "cardsIn": [], "giftCode": [], "iap": []})");
    Open();
    Click("tabs/toggleSc");
    Click("tabs/toggleRechargeHistory");
    Settle();
    EXPECT_EQ(Sent("chargingHistory").size(), 2u);
    EXPECT_TRUE(HistoryRows().empty());
}

} // namespace
} // namespace shell::shop::testing
