// The shop's popups against the real local server on loopback, driven as a player drives them:
// test cards of the server's processor, gift codes, store purchases through the fake phone
// store signed with a key pair made by the test, the exchange and its cancel. After each step
// the balance is read back from the server ("getProfile").
#include "ShopConfigGuard.hpp"
#include "ShopUi.hpp"

#include "messaging/LiteNetClient.hpp"
#include "messaging/LobbyConfig.hpp"
#include "platform/ui/ObjectPath.hpp"
#include "platform/ui/Text.hpp"
#include "server/shop/ShopTime.hpp"
#include "shell/session/StringUtil.hpp"
#include "tests/kit/services/FakeServices.hpp"
#include "tests/server/LoopbackTest.hpp"
#include "tests/server/StoreKeyPair.hpp"

#include <nlohmann/json.hpp>

namespace shell::shop::testing {
namespace {

using Kestrum::NodeRef;
using RozIz::client::CPlayer;
using RozIz::WebService::LobbyConfig;

// What the server gives a new account. Expected balances are written as differences from it, for
// the player and for the rival alike.
constexpr std::int64_t StartingCash = 100000;
constexpr std::string_view Password = "shop-Secret-1";

// Client and server run in one process, and Drive lets them take turns. The screens live in run_
// and can be thrown away and rebuilt by Restart, while the server, the account and the fake phone
// store stay, which is how a test can see what survives from one start of the program to the next.
class ShopLoopbackTest : public server::testkit::LoopbackTest {
protected:
    // Made once for the suite and before the first fixture is constructed, which matters because
    // the constructor already reads it. The server is given the path of the public key; Receipt
    // signs with the pair.
    static void SetUpTestSuite() { storeKey = std::make_unique<server::testkit::StoreKeyPair>(); }
    static void TearDownTestSuite() { storeKey.reset(); }
    // Static because its result is an argument of the base's constructor.
    [[nodiscard]] static server::game::GameServerSettings WithStoreKey() {
        server::game::GameServerSettings settings = TestSettings();
        settings.shop.storeKeyPath = storeKey->PublicKeyPath();
        return settings;
    }

    // The base brings the server up first, so its port is known when Start connects. Start is a
    // separate void function, which also lets it use ASSERT.
    ShopLoopbackTest() : LoopbackTest(WithStoreKey()) { Start(); }

    // Valid while run_ holds screens, so not between the reset and the emplace of a restart.
    [[nodiscard]] ShopUi& ui() { return *run_; }

    // The program's next start: the screens anew over the same phone store, signed in again.
    void Restart() {
        // The old screens are destroyed before the new ones are begun, as when a program ends and
        // is started again. No frame runs in between, so replies still on their way are not
        // handled by the old run.
        run_.reset();
        Start();
    }

    // Runs the client's frames and polls the server until done, or fails the test.
    void Drive(const std::function<bool()>& done) {
        // One client frame comes before each look at done. A timeout ends this function alone and
        // the calling test carries on, so callers that need a result must cope with its absence.
        ASSERT_TRUE(PumpUntil([&] {
            ui().driver.Frames(1);
            return done();
        }));
    }
    void DriveUntilAlert() {
        // Satisfied at once by an alert that is already open. Tests therefore close the alert
        // before the next step, or they would read the old words as the new answer.
        Drive([this] { return ui().AlertShown(); });
    }
    void DriveUntilAnswered() {
        // For steps whose success shows no alert. Call it after the click that brings up the
        // loading screen, as it waits for that screen to go.
        Drive([this] { return !ui().driver.IsActive(ShopUi::Loading); });
    }

    // The balance as the server holds it.
    std::int64_t ServerBalance() {
        // The callback writes to this local, so the wait has to happen here. If no reply comes the
        // result is -1, which matches no balance the tests expect.
        std::optional<std::int64_t> cash;
        Server().GetProfile(CPlayer::id, [&cash](const NodeRef& reply) { cash = reply["cash"]->AsLong(); });
        Drive([&cash] { return cash.has_value(); });
        return cash.value_or(-1);
    }

    // The popup's own client, not a second connection, so requests made through it belong to the
    // signed-in player.
    [[nodiscard]] RozIz::Libs::RozIzClient& Server() { return *ui().gm().rozizClient(); }
    void Click(const std::string& path) { ui().driver.Click(path); }

    // A receipt as the phone store hands it over, signed by the given key.
    static std::string Receipt(const std::string& orderId, const std::string& productId,
                               const server::testkit::StoreKeyPair& key) {
        // Turned into text once and kept, because the signature covers these exact characters:
        // writing the object out a second time for the payload could not be relied on to be the
        // same thing by definition. The purchase token follows the order id, so different orders
        // have different tokens.
        const std::string signedData =
            nlohmann::json{{"orderId", orderId},     {"packageName", std::string(CPlayer::GetAppId())},
                           {"productId", productId}, {"purchaseTime", 1700000000000},
                           {"purchaseState", 0},     {"purchaseToken", "token-" + orderId}}
                .dump();
        // The signed text travels as a string inside the payload, and the payload as a string
        // inside the receipt, so the server has to parse three layers to reach the product.
        const nlohmann::json payload{{"json", signedData}, {"signature", key.Sign(signedData)}};
        return nlohmann::json{{"Store", "GooglePlay"}, {"TransactionID", orderId}, {"Payload", payload.dump()}}.dump();
    }

    static inline std::unique_ptr<server::testkit::StoreKeyPair> storeKey;
    // Built before the constructor's body calls Start, so the configuration and session values
    // that signing in writes are undone too. It is declared ahead of run_ and is therefore
    // destroyed after the screens that use those values.
    ShopConfigGuard guard;
    // Has to be installed before Start creates the screens, so that their client gets a real
    // network transport.
    testkit::ScopedValue<RozIz::Libs::FacadeWiring> wiring{
        RozIz::Libs::FacadeWiring::Installed(),
        RozIz::Libs::FacadeWiring{.makeTransport = RozIz::Libs::LiteNetClient::Factory()}};
    // Kept outside run_ so that unfinished purchases outlive a restart, as they do in a phone's
    // store.
    platform::services::FakeServices fakes;
    platform::services::FakeStore& store = fakes.store;

private:
    // Makes the screens, connects, signs in as the sign-in screen does (a new account the first
    // time) and answers the store's initialisation with the server's catalogue.
    void Start() {
        // Nobody is signed in while the new screens are built and connected, even if the previous
        // run left an id behind.
        CPlayer::id = 0;
        run_.emplace(fakes.Get(), std::vector<int>{server.LobbyPort()});
        bool connected = false;
        ui().Connect([&connected] { connected = true; });
        Drive([&connected] { return connected; });
        std::optional<NodeRef> signedIn;
        const auto keep = [&signedIn](const NodeRef& reply) { signedIn = reply; };
        // An empty name marks the first start, which registers the account. Later starts find the
        // name and log in to the same account, so its balance and history carry on.
        if (userName_.empty()) {
            userName_ = "shop_player";
            Server().Register(userName_, Password, "shop-device", "android", "vi", CPlayer::GetAppId(),
                              CPlayer::VERSION_CODE, CPlayer::GetProvider(), keep);
        } else {
            Server().Login(userName_, Password, "shop-device", CPlayer::GetAppId(), CPlayer::VERSION_CODE, keep);
        }
        Drive([&signedIn] { return signedIn.has_value(); });
        ASSERT_TRUE((*signedIn)["ok"]->AsBool()) << signedIn->ToString();
        // No value means the configuration was accepted. It supplies the amounts, rates and
        // switches the popups read, so it is applied before a test can open one.
        ASSERT_EQ(LobbyConfig::ParseJson((*signedIn)["meta"]), std::nullopt);
        CPlayer::balance = (*signedIn)["cash"]->AsLong();
        CPlayer::id = (*signedIn)["userId"]->AsLong();
        // The fake store outlives a restart and its count keeps growing, so waiting for a fixed
        // number would be met at once on the second start. Comparing with the count taken here
        // waits for an initialisation of this run.
        const std::size_t initialised = store.Initializations();
        Drive([&] { return store.Initializations() > initialised; });
        store.SucceedInitialize();
        // Gives the screens a frame to take up the store's answer before the test begins.
        ui().driver.Frames(1);
    }

    std::string userName_;
    // Declared last and so destroyed first, while the fake services, the transport wiring and the
    // guard still exist.
    std::optional<ShopUi> run_;
};

TEST_F(ShopLoopbackTest, ATestCardSucceedsOneStaysPendingAndOneFails) {
    ui().popups().ShowAuthen(true);
    ui().driver.Advance(0.5);
    const auto topUp = [this](std::string_view seri, std::string_view pin) {
        ui().driver.Type(ShopUi::Recharge("scPanel/seriInput"), seri);
        ui().driver.Type(ShopUi::Recharge("scPanel/pinInput"), pin);
        Click(ShopUi::Recharge("scPanel/btnRecharge"));
        DriveUntilAlert();
    };
    // The first Viettel amount, 10000, with its bonus rate.
    const auto base = static_cast<std::int64_t>(LobbyConfig::CashInRate * 10000.0F);
    // The product is formed before the division, since these are integers: with a base of 10000
    // and a rate of 1 the bonus is 10000 * 1 / 100 = 100, while 1 / 100 would already be 0. The
    // rate comes from the configuration the server sent at sign-in.
    const std::int64_t credited = base + base * LobbyConfig::VTTR->Get(0)->AsInt() / 100;
    // The card is taken, then the server tells of its coins: that alert follows the first.
    topUp("10000000001", "1111111111111");
    const std::string creditedAlert = "Số dư tài khoản thay đổi " +
                                      RozIz::client::StringUtil::abbreviateNumber(static_cast<double>(credited), 2) +
                                      "\nLý do: Nạp thẻ";
    // Waits for these exact words, as the alert that the card was taken may still be the one on
    // screen.
    Drive([&] { return ui().Alert() == creditedAlert; });
    EXPECT_EQ(ServerBalance(), StartingCash + credited);
    ui().CloseAlert();

    topUp("10000000003", "3333333333333");
    EXPECT_EQ(ui().Alert(), "Thẻ đã được hệ thống tiếp nhận, quý khách vui lòng đợi để hệ thống xử lý!");
    // Asking for the balance also takes a full round trip to the server, which gives a push the
    // chance to arrive before the alert is read once more.
    EXPECT_EQ(ServerBalance(), StartingCash + credited);
    EXPECT_EQ(ui().Alert(), "Thẻ đã được hệ thống tiếp nhận, quý khách vui lòng đợi để hệ thống xử lý!")
        << "a pending card brings nothing yet: no push follows";
    ui().CloseAlert();

    topUp("10000000002", "2222222222222");
    EXPECT_EQ(ui().Alert(), "Thẻ không hợp lệ hoặc đã được sử dụng") << "the server's own words";
    EXPECT_EQ(ServerBalance(), StartingCash + credited);
    ui().CloseAlert();

    // The first card again, after it has succeeded: it is refused as already known, and the
    // balance stays where the first credit left it.
    topUp("10000000001", "1111111111111");
    EXPECT_EQ(ui().Alert(), "Số seri va mã thẻ đã tồn tại trong hệ thống!");
    EXPECT_EQ(ServerBalance(), StartingCash + credited);
}

TEST_F(ShopLoopbackTest, AGiftCodeCreditsOnceAndTheLastUseHasOneWinner) {
    // This code has ten uses, so when the same player is refused the second time it is not because
    // the uses ran out. The other has a single use, for two players to compete over.
    ASSERT_TRUE(server.Shop().GiftCodes().Add("TET-2024", 5000, 10, server::shop::ShopTime::NowMs()));
    ASSERT_TRUE(server.Shop().GiftCodes().Add("LAST-ONE", 7000, 1, server::shop::ShopTime::NowMs()));
    ui().popups().ShowAuthen(true);
    ui().driver.Advance(0.5);
    Click(ShopUi::Recharge("tabs/toggleGift"));
    const auto redeem = [this](std::string_view code) {
        ui().driver.Type(ShopUi::Recharge("giftPanel/giftInput"), code);
        Click(ShopUi::Recharge("giftPanel/btnGift"));
    };
    redeem("TET-2024");
    DriveUntilAlert();
    EXPECT_EQ(ui().Alert(), "Bạn đã được cộng 5,000 vào tài khoản");
    EXPECT_EQ(CPlayer::balance, StartingCash + 5000);
    EXPECT_EQ(ServerBalance(), StartingCash + 5000);
    ui().CloseAlert();

    redeem("TET-2024");
    DriveUntilAlert();
    EXPECT_EQ(ui().Alert(), "Giftcode không tồn tại hoặc đã được sử dụng");
    EXPECT_EQ(ServerBalance(), StartingCash + 5000);
    ui().CloseAlert();

    // Another player asks for the last use on a connection of its own, before the server has
    // read either request.
    RozIz::Libs::RozIzClient& other = Connect(server.LobbyPort());
    const NodeRef otherIn = Await([&](auto cb) {
        other.Register("shop_rival", Password, "rival-device", "android", "vi", CPlayer::GetAppId(),
                       CPlayer::VERSION_CODE, CPlayer::GetProvider(), cb);
    });
    ASSERT_TRUE(otherIn["ok"]->AsBool());
    std::optional<NodeRef> otherReply;
    // Neither the client's frames nor the server are run between the two requests, so both are
    // under way before one of them is decided.
    redeem("LAST-ONE");
    other.GiftCode("LAST-ONE", [&otherReply](const NodeRef& reply) { otherReply = reply; });
    Drive([&] { return otherReply.has_value() && ui().AlertShown(); });
    const bool won = ui().Alert() == "Bạn đã được cộng 7,000 vào tài khoản";
    // The order of arrival is left open; what is required is that exactly one side succeeds. Two
    // winners fail this check, and so do two losers.
    EXPECT_NE(won, (*otherReply)["ok"]->AsBool()) << ui().Alert();
    // If this player wins, the balances are 112000 here and 100000 for the rival; otherwise they
    // are 105000 and 107000.
    EXPECT_EQ(ServerBalance(), StartingCash + 5000 + (won ? 7000 : 0));
    const std::int64_t otherId = otherIn["userId"]->AsLong();
    const NodeRef otherProfile = Await([&](auto cb) { other.GetProfile(otherId, cb); });
    EXPECT_EQ(otherProfile["cash"]->AsLong(), StartingCash + (won ? 0 : 7000));
}

TEST_F(ShopLoopbackTest, AStorePurchaseIsCreditedOnceAndAForgedOneStaysPendingAcrossStarts) {
    ui().popups().ShowAuthen(true);
    ui().driver.Advance(0.5);
    Click(ShopUi::Recharge("tabs/toggleIap"));
    // The first item has its text once the catalogue has been filled in, and the loading screen
    // must be gone before a purchase is started.
    Drive([this] {
        return ui().driver.Text(ShopUi::Recharge("iapPanel/iapParent/item0/cashText")) != "" &&
               !ui().driver.IsActive(ShopUi::Loading);
    });
    ASSERT_FALSE(ui().purchases().listIapItem.empty());
    // Taken from the list on screen, so the test doesn't depend on which products the server
    // offers.
    const std::string product = ui().purchases().listIapItem[0].GetProductId();
    Click(ShopUi::Recharge("iapPanel/iapParent/item0/btnBuy"));
    ASSERT_EQ(store.PurchasesStarted(), std::vector<std::string>{product});

    const std::string receipt = Receipt("GPA.3312-0001", product, *storeKey);
    store.CompletePurchase(product, receipt);
    DriveUntilAlert();
    const std::string credited = ui().Alert();
    // A search at position 0 tests for the beginning of the text; the amount after it is up to the
    // server's catalogue.
    EXPECT_EQ(credited.rfind("Bạn được cộng ", 0), 0u) << credited;
    EXPECT_EQ(store.Confirmed(), std::vector<std::string>{product});
    const std::int64_t afterPurchase = ServerBalance();
    EXPECT_GT(afterPurchase, StartingCash);
    EXPECT_EQ(CPlayer::totalIap, 1);
    ui().CloseAlert();

    // The store delivers the same receipt again: credited before, so finished, not credited.
    store.CompletePurchase(product, receipt);
    DriveUntilAlert();
    EXPECT_EQ(ui().Alert(), "Nạp thất bại, vui lòng thử lại");
    // The alert is the same as for a forged receipt. The difference is in the store: a receipt
    // credited earlier is finished and leaves the pending list, a refused one stays.
    EXPECT_TRUE(store.Pending().empty());
    EXPECT_EQ(ServerBalance(), afterPurchase);
    ui().CloseAlert();

    // The receipt is well formed and has a new order id, but the server knows just the public key
    // of storeKey, so the signature is what fails.
    const server::testkit::StoreKeyPair stranger;
    store.CompletePurchase(product, Receipt("GPA.3312-0002", product, stranger));
    DriveUntilAlert();
    EXPECT_EQ(ui().Alert(), "Nạp thất bại, vui lòng thử lại");
    EXPECT_EQ(store.Pending(), std::vector<std::string>{product}) << "a refused receipt stays in the store";
    EXPECT_EQ(ServerBalance(), afterPurchase);

    // No button is pressed after this: the pending purchase is sent by the new run itself once the
    // store is initialised.
    Restart();
    DriveUntilAlert();
    EXPECT_EQ(ui().Alert(), "Nạp thất bại, vui lòng thử lại") << "sent again at the next start, refused again";
    EXPECT_EQ(store.Pending(), std::vector<std::string>{product});
    EXPECT_EQ(ServerBalance(), afterPurchase);
}

TEST_F(ShopLoopbackTest, APurchaseWhoseRunEndedBeforeTheReplyIsCreditedExactlyOnce) {
    ui().popups().ShowAuthen(true);
    ui().driver.Advance(0.5);
    Click(ShopUi::Recharge("tabs/toggleIap"));
    Drive([this] {
        return ui().driver.IsActive(ShopUi::Recharge("iapPanel/iapParent/item1")) &&
               !ui().driver.IsActive(ShopUi::Loading);
    });
    const std::string product = ui().purchases().listIapItem.at(1).GetProductId();
    Click(ShopUi::Recharge("iapPanel/iapParent/item1/btnBuy"));
    // The purchase is completed and the run ends without a frame in between, so the store still
    // holds it as pending.
    store.CompletePurchase(product, Receipt("GPA.3312-0003", product, *storeKey));
    // The program ends before the server's reply is read: the purchase is not finished.
    Restart();
    // The words are not compared, because the outcome that matters is in the store and on the
    // server: the purchase is finished, and the history holds it once.
    DriveUntilAlert();
    EXPECT_TRUE(store.Pending().empty()) << ui().Alert();
    EXPECT_EQ(store.Confirmed(), std::vector<std::string>{product});
    const NodeRef history = [this] {
        std::optional<NodeRef> reply;
        Server().ChargingHistory([&reply](const NodeRef& node) { reply = node; });
        Drive([&reply] { return reply.has_value(); });
        return reply.value_or(NodeRef());
    }();
    ASSERT_EQ(history["iap"]->Count(), 1) << "credited once";
    // The expected amount is taken from the history entry, which ties the balance to that single
    // credit without knowing the product's price.
    EXPECT_EQ(ServerBalance(), StartingCash + history["iap"][0]["cash"]->AsLong());
}

TEST_F(ShopLoopbackTest, AnExchangeIsHeldAndItsCancelReturnsTheCoinsOnce) {
    ui().popups().ShowAuthen(false);
    ui().driver.Advance(0.5);
    // The first Viettel card, 10000, costs 11500.
    Click(ShopUi::Exchange("shopPanel/exchangeButtonParent/offer0"));
    // Gives the question time to open before its button is pressed.
    ui().driver.Advance(0.5);
    Click(std::string(ShopUi::ConfirmExchange));
    // A successful exchange shows no alert, so the end of the loading screen is what can be waited
    // for.
    DriveUntilAnswered();
    EXPECT_FALSE(ui().AlertShown());
    // The coins leave the balance when the exchange is requested, not when it is approved: 100000
    // - 11500 = 88500 while the row still reads as pending.
    EXPECT_EQ(CPlayer::balance, StartingCash - 11500);
    EXPECT_EQ(ServerBalance(), StartingCash - 11500);

    const std::string rows = ShopUi::Exchange("historyExchangePanel/list/Viewport/Content");
    const auto firstRow = [&](std::string_view part) {
        return ui().driver.Text(rows + "/exchangeHistoryPrefab/" + std::string(part));
    };
    Click(ShopUi::Exchange("tabs/toggleExchangeHistory"));
    DriveUntilAnswered();
    ASSERT_EQ(ui().driver.Find(rows).childCount(), 1);
    EXPECT_EQ(firstRow("telcoText"), "VIETTEL");
    EXPECT_EQ(firstRow("prizeText"), "10,000");
    EXPECT_EQ(firstRow("statusText"), "Chờ duyệt");
    Click(rows + "/exchangeHistoryPrefab/btn");
    DriveUntilAlert();
    EXPECT_EQ(ui().Alert(), "Hủy đổi thưởng thành công, bạn được hoàn lại 11,500 Chip");
    EXPECT_EQ(CPlayer::balance, StartingCash);
    EXPECT_EQ(ServerBalance(), StartingCash);
    ui().CloseAlert();

    // Within its five seconds the history shows the cached reply, where the exchange is still
    // pending: a second cancel is refused and shows nothing.
    Click(ShopUi::Exchange("tabs/toggleShop"));
    Click(ShopUi::Exchange("tabs/toggleExchangeHistory"));
    EXPECT_EQ(firstRow("statusText"), "Chờ duyệt");
    Click(rows + "/exchangeHistoryPrefab/btn");
    DriveUntilAnswered();
    // An alert would need a moment to appear, so time passes before its absence is checked.
    ui().driver.Advance(0.5);
    EXPECT_FALSE(ui().AlertShown());
    EXPECT_EQ(ServerBalance(), StartingCash) << "returned once";

    Click(ShopUi::Exchange("tabs/toggleShop"));
    // Six seconds outlast the five for which the reply is kept, so the next visit to the tab asks
    // the server again.
    ui().driver.Advance(6.0, 10.0);
    Click(ShopUi::Exchange("tabs/toggleExchangeHistory"));
    DriveUntilAnswered();
    ASSERT_EQ(ui().driver.Find(rows).childCount(), 1);
    EXPECT_EQ(firstRow("statusText"), "Hủy \n Được hoàn tiền");
    // A cancelled exchange no longer offers its button, so once the list is fresh the cancel
    // cannot be repeated from the screen.
    EXPECT_FALSE(ui().driver.IsActive(rows + "/exchangeHistoryPrefab/btn"));
}

} // namespace
} // namespace shell::shop::testing
