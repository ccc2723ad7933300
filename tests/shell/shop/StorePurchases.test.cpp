// Store purchases over a scripted server and the fake phone store: the catalogue, a purchase
// finished in the store only once the server accepts its receipt, every receipt sent, and the
// store's own failures; the desktop's store tab.
#include "ShopScreenTest.hpp"

#include "shell/session/BroadcastReceiver.hpp"

#include <nlohmann/json.hpp>

namespace shell::shop::testing {
namespace {

using platform::services::PurchaseProcessingResult;
using RozIz::client::CPlayer;

// A receipt as the store hands it over: the payload's "json" is the signed purchase data.
std::string Receipt(const std::string& signedData, const std::optional<std::string>& signature) {
    // The receipt is JSON inside JSON: the signed data is a string within the payload, and the
    // payload is itself dumped to text before it goes into the outer object. A reader has to parse
    // twice to reach "json", whose value must then stay text.
    nlohmann::json payload{{"json", signedData}};
    // With nullopt the key is absent, not empty. The test of a receipt without a signature depends
    // on that difference.
    if (signature) {
        payload["signature"] = *signature;
    }
    // The outer text is also what the tests expect back, character for character, as the request's
    // "receipt".
    return nlohmann::json{{"Store", "GooglePlay"}, {"TransactionID", "GPA.1"}, {"Payload", payload.dump()}}.dump();
}

// Compared as text with the "signedData" that reaches the server, so its spacing and key order
// count as much as its values.
const std::string Purchase20k = R"({"orderId":"GPA.1","packageName":"vn.roziz.client","productId":"gold_20k"})";

// Takes a test from a signed-in shop to a purchase under way. The base fixture scripts the server
// through Answer() and Silence(), and Sent() lists the requests of one kind, while the store is
// driven directly.
class StorePurchasesTest : public ShopScreenTest {
protected:
    // The same store is used before and after Restart(), which is how a purchase left pending in
    // one run can be offered again in the next.
    platform::services::FakeStore& store = fakes.store;

    // The first Settle() lets the popup open before its tab is clicked; the second lets the
    // catalogue's reply arrive and fill the rows. Opening the tab sends a getIapItem request of
    // its own, on top of the one from signing in.
    void OpenStore() {
        ui().popups().ShowAuthen(true);
        Settle();
        ui().driver.Click(ShopUi::Recharge("tabs/toggleIap"));
        Settle();
    }
    // A purchase of gold_20k started from its row.
    void Buy() {
        // The ASSERT_ macros return from this helper only: a failure is recorded, but the body of
        // the calling test still runs on.
        OpenStore();
        ui().driver.Click(ShopUi::Recharge("iapPanel/iapParent/item0/btnBuy"));
        // The whole list is compared, so a purchase started earlier in the same test would fail
        // here.
        ASSERT_EQ(store.PurchasesStarted(), std::vector<std::string>{"gold_20k"});
        // The loading icon is up from the click on, and the tests below check what takes it down:
        // a reply, a failure reported by the store.
        ASSERT_TRUE(ui().driver.IsActive(ShopUi::Loading));
    }
};

TEST_F(StorePurchasesTest, TheFirstSignInOfARunRegistersTheCatalogueWithTheStore) {
    // No popup opened: the store must hear of the catalogue to offer pending purchases again.
    EXPECT_EQ(Sent("getIapItem").size(), 1u);
    // By now the fixture has signed in, and that alone has fetched the catalogue and initialised
    // the store.
    EXPECT_EQ(store.Initializations(), 1u);
    EXPECT_EQ(store.RegisteredIds(), (std::vector<std::string>{"gold_20k", "gold_50k", "gold_100k"}));
    EXPECT_EQ(Sent("getIapItem")[0]["appId"]->Value(), "vn.roziz.client");
    EXPECT_EQ(Sent("getIapItem")[0]["versionCode"]->AsLong(), CPlayer::VERSION_CODE);
    // Five more seconds give a repeated request time to show itself.
    Settle(5.0);
    EXPECT_EQ(Sent("getIapItem").size(), 1u) << "once per run";
}

TEST_F(StorePurchasesTest, TheCatalogueFillsItsRowsEachTimeTheTabOpensAndRegistersOnce) {
    OpenStore();
    // One request from the sign-in and one from opening the tab.
    EXPECT_EQ(Sent("getIapItem").size(), 2u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(ui().driver.IsActive(ShopUi::Recharge("iapPanel/iapParent/item" + std::to_string(i))));
    }
    EXPECT_FALSE(ui().driver.IsActive(ShopUi::Recharge("iapPanel/iapParent/item3"))) << "as the scene left it";
    EXPECT_EQ(ui().driver.Text(ShopUi::Recharge("iapPanel/iapParent/item1/cashText")), "50,000 Chip");
    EXPECT_EQ(ui().driver.Text(ShopUi::Recharge("iapPanel/iapParent/item1/btnBuy/priceText")), "55,000 VNĐ");
    EXPECT_FALSE(ui().driver.IsActive(ShopUi::Recharge("iapPanel/storeNotice")));

    // A catalogue of one entry follows one of three. Row 0 is rewritten to "7 Chip", while row 1
    // keeps "50,000 Chip" from the earlier fill: a shorter list does not clear the rows beyond its
    // end.
    Answer("getIapItem", R"({"ok": true, "data": [{"cash": 7, "price": 8, "productId": "gold_7"}]})");
    // Leaving for another tab and coming back is what makes the store tab open again and ask.
    ui().driver.Click(ShopUi::Recharge("tabs/toggleSc"));
    ui().driver.Click(ShopUi::Recharge("tabs/toggleIap"));
    Settle();
    EXPECT_EQ(Sent("getIapItem").size(), 3u) << "asked again: no cache";
    EXPECT_EQ(ui().driver.Text(ShopUi::Recharge("iapPanel/iapParent/item0/cashText")), "7 Chip");
    EXPECT_EQ(ui().driver.Text(ShopUi::Recharge("iapPanel/iapParent/item1/cashText")), "50,000 Chip");
    EXPECT_EQ(store.Initializations(), 1u) << "the store is initialised once per run";

    // A refused catalogue ends in the general error alert, shown over whatever rows were there.
    Answer("getIapItem", R"({"ok": false, "err": 1})");
    ui().driver.Click(ShopUi::Recharge("tabs/toggleSc"));
    ui().driver.Click(ShopUi::Recharge("tabs/toggleIap"));
    Settle();
    EXPECT_EQ(ui().Alert(), "Có lỗi xảy ra, vui lòng thử lại sau");
}

TEST_F(StorePurchasesTest, AVerifiedPurchaseIsFinishedInTheStoreAndShowsWhatWasCredited) {
    // Collects the balances broadcast to the rest of the client. The any_cast throws on another
    // payload type, so the payload has to be a std::int64_t exactly.
    std::vector<std::int64_t> shown;
    using shell::session::BroadcastReceiver;
    BroadcastReceiver::Register(BroadcastReceiver::ACTION_UPDATE_CASH, [&shown](const std::any& payload) {
        shown.push_back(std::any_cast<std::int64_t>(payload));
    });
    Buy();
    // The two numbers differ on purpose of the checks: "amount" (20000) has to appear in the alert
    // and "cash" (120000) in the broadcast, so mixing them up fails one or the other.
    Answer("verifyGoogle", R"({"ok": true, "err": 0, "amount": 20000, "cash": 120000})");
    const std::string receipt = Receipt(Purchase20k, "c2lnbmF0dXJl");
    EXPECT_EQ(store.CompletePurchase("gold_20k", receipt), PurchaseProcessingResult::Pending)
        << "pending until the server has it";
    // No Settle() has run since CompletePurchase(), so the request goes out within that call. The
    // reply is handled later, which is why nothing is confirmed yet.
    const auto sent = Sent("verifyGoogle");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Keys(),
              (std::vector<std::string>{"signedData", "signature", "appId", "versionCode", "receipt"}));
    // The signed text travels unchanged: parsing it and writing it out again could alter the bytes
    // that the signature covers.
    EXPECT_EQ(sent[0]["signedData"]->Value(), Purchase20k);
    EXPECT_EQ(sent[0]["signature"]->Value(), "c2lnbmF0dXJl");
    EXPECT_EQ(sent[0]["receipt"]->Value(), receipt);
    EXPECT_TRUE(store.Confirmed().empty());

    Settle();
    EXPECT_EQ(store.Confirmed(), std::vector<std::string>{"gold_20k"});
    EXPECT_TRUE(store.Pending().empty());
    EXPECT_EQ(ui().Alert(), "Bạn được cộng 20,000 Chip vào tài khoản") << "the credited amount, not the balance";
    EXPECT_EQ(CPlayer::totalIap, 1);
    EXPECT_EQ(shown, std::vector<std::int64_t>{120000});
    EXPECT_FALSE(ui().driver.IsActive(ShopUi::Loading));
    // The listener holds a reference to the local vector and is registered through a static call,
    // so it has to go before the vector does.
    BroadcastReceiver::UnRegister(BroadcastReceiver::ACTION_UPDATE_CASH);
}

TEST_F(StorePurchasesTest, APurchaseStaysPendingUntilTheServerAcceptsIt) {
    // The cases share one store, so their order matters: the first four leave gold_20k pending and
    // the last one clears it. Error 4 is the one refusal here that still finishes the purchase,
    // since the credit was already given; its alert is nevertheless the failure text. An empty
    // alert means that none may be shown.
    const struct {
        const char* name;
        std::optional<std::string> reply; // nullopt: no reply
        bool finished;
        std::string alert;
    } cases[] = {
        {"bad signature", R"({"ok": false, "err": 1})", false, "Nạp thất bại, vui lòng thử lại"},
        {"unknown product", R"({"ok": false, "err": 3})", false, "Nạp thất bại, vui lòng thử lại"},
        {"no reply", std::nullopt, false, ""},
        {"a reply that does not read", R"({"ok": "maybe"})", false, ""},
        {"credited before", R"({"ok": false, "err": 4})", true, "Nạp thất bại, vui lòng thử lại"},
    };
    Buy();
    for (const auto& [name, reply, finished, alert] : cases) {
        SCOPED_TRACE(name);
        if (reply) {
            Answer("verifyGoogle", *reply);
        } else {
            Silence("verifyGoogle");
        }
        // The list of confirmed purchases is carried from case to case, so each case checks only
        // its own growth: one more if finished, otherwise none.
        const std::size_t confirmed = store.Confirmed().size();
        EXPECT_EQ(store.CompletePurchase("gold_20k", Receipt(Purchase20k, "sig")), PurchaseProcessingResult::Pending);
        Settle();
        EXPECT_EQ(store.Confirmed().size(), confirmed + (finished ? 1 : 0));
        EXPECT_EQ(store.Pending().empty(), finished);
        EXPECT_EQ(ui().AlertShown(), !alert.empty());
        if (!alert.empty()) {
            EXPECT_EQ(ui().Alert(), alert);
            // Closed here so that the next case's AlertShown() does not see this alert.
            ui().CloseAlert();
        }
    }
}

TEST_F(StorePurchasesTest, APendingPurchaseIsSentAgainAtTheNextStartUntilItIsAccepted) {
    Buy();
    const std::string receipt = Receipt(Purchase20k, "sig");
    // The first run ends with no verdict, leaving the purchase for the next start.
    Silence("verifyGoogle");
    store.CompletePurchase("gold_20k", receipt);
    Settle();
    ASSERT_EQ(store.Pending(), std::vector<std::string>{"gold_20k"});

    Answer("verifyGoogle", R"({"ok": false, "err": 1})");
    Restart();
    // The count starts afresh with each run: the request of the run before Restart() is not in
    // this 1.
    ASSERT_EQ(Sent("verifyGoogle").size(), 1u) << "offered again once the store is initialised";
    EXPECT_EQ(Sent("verifyGoogle")[0]["receipt"]->Value(), receipt);
    Settle();
    EXPECT_EQ(store.Pending(), std::vector<std::string>{"gold_20k"}) << "refused: still pending";
    ui().CloseAlert();

    // Third run: the same pending purchase is offered again and this time accepted, which takes it
    // out of the store's pending list.
    Answer("verifyGoogle", R"({"ok": true, "err": 0, "amount": 20000, "cash": 120000})");
    Restart();
    ASSERT_EQ(Sent("verifyGoogle").size(), 1u);
    Settle();
    EXPECT_EQ(store.Confirmed(), std::vector<std::string>{"gold_20k"});
    EXPECT_TRUE(store.Pending().empty());
    EXPECT_EQ(ui().Alert(), "Bạn được cộng 20,000 Chip vào tài khoản");

    Restart();
    EXPECT_TRUE(Sent("verifyGoogle").empty()) << "finished: not sent again";
}

TEST_F(StorePurchasesTest, APurchaseMadeWhileTheConnectionIsDownStaysPending) {
    Buy();
    transport->LoseConnection();
    Settle();
    // The answer to the store is Pending even though nothing can be sent, so the purchase is not
    // lost with the connection.
    EXPECT_EQ(store.CompletePurchase("gold_20k", Receipt(Purchase20k, "sig")), PurchaseProcessingResult::Pending);
    Settle();
    EXPECT_TRUE(Sent("verifyGoogle").empty());
    EXPECT_EQ(store.Pending(), std::vector<std::string>{"gold_20k"});
}

TEST_F(StorePurchasesTest, EveryReceiptIsSentEvenOfAProductNotBeingBought) {
    Buy();
    Answer("verifyGoogle", R"({"ok": true, "err": 0, "amount": 50000, "cash": 150000})");
    // gold_20k is the purchase under way, yet the store delivers gold_50k. It is sent, and once
    // accepted it is gold_50k that gets confirmed.
    EXPECT_EQ(store.CompletePurchase("gold_50k", Receipt(R"({"orderId":"GPA.2"})", std::nullopt)),
              PurchaseProcessingResult::Pending);
    const auto sent = Sent("verifyGoogle");
    ASSERT_EQ(sent.size(), 1u) << "another product's receipt reaches the server too";
    EXPECT_EQ(sent[0]["signature"]->Value(), "{}") << "no signature: an empty object's text";
    Settle();
    EXPECT_EQ(store.Confirmed(), std::vector<std::string>{"gold_50k"});

    EXPECT_EQ(store.CompletePurchase("gold_999", "not a receipt"), PurchaseProcessingResult::Pending)
        << "a receipt that does not read is kept for a later start";
    // Still the request for gold_50k alone: text that cannot be parsed produces no request, and no
    // confirmation either.
    EXPECT_EQ(Sent("verifyGoogle").size(), 1u);
    EXPECT_EQ(store.Pending(), std::vector<std::string>{"gold_999"});
}

TEST_F(StorePurchasesTest, TheStoresOwnFailuresSayWhy) {
    Buy();
    // The alert is up as soon as the store reports the failure, with the reason's name appended;
    // the loading icon is checked only after settling.
    store.FailPurchase("gold_20k", platform::services::PurchaseFailureReason::UserCancelled);
    EXPECT_EQ(ui().Alert(), "Nạp thất bại vui lòng thử lại: UserCancelled");
    Settle();
    EXPECT_FALSE(ui().driver.IsActive(ShopUi::Loading));
    ui().CloseAlert();

    // The row stays clickable when its product is unavailable. The one purchase counted below is
    // the gold_20k started by Buy().
    store.SetAvailable("gold_50k", false);
    ui().driver.Click(ShopUi::Recharge("iapPanel/iapParent/item1/btnBuy"));
    Settle();
    EXPECT_EQ(store.PurchasesStarted().size(), 1u) << "not available: nothing started";
    EXPECT_FALSE(ui().driver.IsActive(ShopUi::Loading));
    EXPECT_FALSE(ui().AlertShown());
}

// The desktop build: no phone store.
class DesktopStoreTest : public ShopScreenTest {
protected:
    DesktopStoreTest() : ShopScreenTest(PhoneStore::None) {}
};

TEST_F(DesktopStoreTest, TheStoreTabSaysThereIsNoStoreAndBuyingDoesNothing) {
    ui().popups().ShowAuthen(true);
    Settle();
    ui().driver.Click(ShopUi::Recharge("tabs/toggleIap"));
    Settle();
    EXPECT_TRUE(ui().driver.IsActive(ShopUi::Recharge("iapPanel/storeNotice")));
    EXPECT_EQ(ui().driver.Text(ShopUi::Recharge("iapPanel/storeNotice")),
              "Cửa hàng ứng dụng không khả dụng trên thiết bị này");
    // The catalogue comes from the server, so the rows fill even without a store; only the notice
    // tells the player, and a click on a row must leave neither a loading icon nor an alert
    // behind.
    EXPECT_TRUE(ui().driver.IsActive(ShopUi::Recharge("iapPanel/iapParent/item0")));
    ui().driver.Click(ShopUi::Recharge("iapPanel/iapParent/item0/btnBuy"));
    Settle();
    EXPECT_FALSE(ui().driver.IsActive(ShopUi::Loading));
    EXPECT_FALSE(ui().AlertShown());
    EXPECT_TRUE(Sent("verifyGoogle").empty());
}

} // namespace
} // namespace shell::shop::testing
