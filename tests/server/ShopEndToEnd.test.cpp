// The shop over loopback with the client's real facade and transport: scratch cards of the
// test processor, gift codes, a store receipt signed with a key pair made for the test, the
// exchange, a seated player whose table owns the balance, and the "reloadCash" pushes that tell
// an account's connections of changes their replies do not carry. Every balance is read back
// over the wire ("getProfile").
#include "LoopbackTest.hpp"
#include "StoreKeyPair.hpp"
#include "messaging/LobbyConfig.hpp"
#include "platform/log/Log.hpp"
#include "server/shop/ShopErrors.hpp"
#include "server/shop/ShopTime.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/session/DateTimeText.hpp"
#include "world/GameRozIz.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace server::game {
namespace {

using Kestrum::JSONBinaryTag;
using Kestrum::NodeRef;
using RozIz::client::CPlayer;
using RozIz::Libs::RozIzClient;
using RozIz::WebService::LobbyConfig;
namespace errors = shop::errors;

// The store tests also use this as the packageName inside receipts, so a receipt counts as this
// app's own only when its package equals this string.
constexpr std::string_view AppId = "vn.roziz.client";
constexpr std::string_view Provider = "SELKAMORN_ADR";
constexpr std::int32_t CardPlatform = 2;
// The balance each test expects on a fresh account, whether it came from Register or from
// QuickLogin. Every total below is worked out from it, so a different opening balance on the
// server breaks them all.
constexpr std::int64_t StartingCash = 100000;

struct Player {
    // Points at the connection that Connect returned by reference. Player does not own it, and
    // copying a Player shares the same connection.
    RozIzClient* lobby = nullptr;
    std::string name;
    // Taken from the "password" field of the Register reply. PlayNow on the table port takes it,
    // while a later Login uses the literal password the account was registered with.
    std::string token;
    std::int64_t id = 0;
};

class ShopEndToEnd : public testkit::LoopbackTest {
protected:
    // One key pair serves the whole suite. GoogleTest runs this before it constructs the first
    // fixture, which matters because the constructor already reads the public key path.
    static void SetUpTestSuite() { storeKey = std::make_unique<testkit::StoreKeyPair>(); }
    static void TearDownTestSuite() { storeKey.reset(); }
    // Static because it runs while the base class is being initialised, before any member of the
    // fixture exists. It dereferences storeKey, so the suite set-up must have run.
    [[nodiscard]] static GameServerSettings WithStoreKey() {
        GameServerSettings settings = TestSettings();
        settings.shop.storeKeyPath = storeKey->PublicKeyPath();
        return settings;
    }

    ShopEndToEnd() : LoopbackTest(WithStoreKey()) {}

    // A new account signed in on its own lobby connection, its "meta" applied as the lobby does.
    Player SignUp(std::string_view name, PushObserver observe = {}) {
        // The observer goes in with the connection itself, so a push that arrives during
        // registration is heard too.
        Player player{
            .lobby = &Connect(server.LobbyPort(), std::move(observe)), .name = std::string(name), .token = {}, .id = 0};
        const NodeRef reply = Await([&](auto cb) {
            player.lobby->Register(name, "shop-Secret-1", "shop-device", "android", "vi", AppId, CPlayer::VERSION_CODE,
                                   Provider, cb);
        });
        // These checks are EXPECT, not ASSERT, because GoogleTest's fatal assertions need a
        // function returning void. After a failed sign-up the caller still gets a Player and
        // carries on.
        EXPECT_TRUE(reply["ok"]->AsBool()) << name;
        // ParseJson fills the static LobbyConfig that the tests read for card tables, rates and
        // switches, so a test must call SignUp before it looks at any of them. An empty optional
        // is the result expected of a good parse.
        EXPECT_EQ(LobbyConfig::ParseJson(reply["meta"]), std::nullopt) << name;
        player.token = reply["password"]->Value();
        player.id = reply["userId"]->AsLong();
        return player;
    }
    // Asks the server afresh on the player's lobby connection, so it checks what the account holds
    // independently of the "cash" some shop replies report.
    std::int64_t Balance(const Player& player) {
        return Await([&](auto cb) { player.lobby->GetProfile(player.id, cb); })["cash"]->AsLong();
    }
    NodeRef CardIn(const Player& player, std::string_view telco, std::string_view serial, std::string_view number,
                   std::int32_t cash) {
        return Await([&](auto cb) { player.lobby->CardIn(telco, serial, number, cash, Provider, CardPlatform, cb); });
    }
    // The outer receipt text is fixed. The tests vary only the signed data and the signature, so
    // those two decide the outcome.
    NodeRef Receipt(const Player& player, const std::string& signedData, const std::string& signature) {
        const std::string receipt = R"({"Store":"GooglePlay","Payload":"..."})";
        return Await([&](auto cb) {
            player.lobby->iapGoogle(signedData, signature, AppId, CPlayer::VERSION_CODE, receipt, cb);
        });
    }
    static void ExpectRefused(const NodeRef& reply, std::int32_t code) {
        // The type is checked first so that a reply without a real boolean "ok" cannot pass as a
        // refusal. A fatal failure here leaves only this helper; the calling test goes on.
        ASSERT_EQ(reply["ok"]->GetJsonType(), JSONBinaryTag::BoolValue);
        EXPECT_FALSE(reply["ok"]->AsBool());
        EXPECT_EQ(reply["err"]->AsInt(), code);
    }
    static void ExpectAccepted(const NodeRef& reply) {
        ASSERT_EQ(reply["ok"]->GetJsonType(), JSONBinaryTag::BoolValue);
        EXPECT_TRUE(reply["ok"]->AsBool()) << reply.ToString();
    }
    static void ExpectAbsentFromTheLog(const platform::log::Capture& log, const std::vector<std::string>& secrets) {
        // Without this an empty capture would pass the search below without checking anything.
        EXPECT_FALSE(log.Lines().empty());
        for (const std::string& line : log.Lines()) {
            for (const std::string& secret : secrets) {
                // A substring search, so a prefix is enough to cover a family of values:
                // "GPA.3312" catches each order id that starts with it.
                EXPECT_EQ(line.find(secret), std::string::npos) << line;
            }
        }
    }

    static inline std::unique_ptr<testkit::StoreKeyPair> storeKey;
};

// Three outcomes are set up first: a card that succeeds, one that fails and one that stays
// pending. Refusals follow that must change neither the balance nor the history, and then the
// history and the login reply are compared with the three.
TEST_F(ShopEndToEnd, TestCardsSucceedFailOrStayPendingAndTheHistoryShowsThem) {
    // Opened before the sign-up so that the lines of the whole test are searched at the end.
    platform::log::Capture log;
    const Player player = SignUp("card_player");
    ASSERT_TRUE(LobbyConfig::ActiveCashIn && LobbyConfig::ActiveViettel);
    // The coins the recharge screen's table promises for the first Viettel amount.
    const auto amount = static_cast<std::int32_t>(LobbyConfig::ViettelCards->Get(0)->AsLong());
    const auto base = static_cast<std::int64_t>(LobbyConfig::CashInRate * static_cast<float>(amount));
    // Multiplies before dividing: in integers a percentage below 100 divided by 100 first would be
    // 0 and the bonus would vanish. The push test below spells out the result for this same card,
    // 10100 coins for 10000.
    const std::int64_t promised = base + base * LobbyConfig::VTTR->Get(0)->AsInt() / 100;
    // Pins the amount because later rows depend on it: the 20000 in the refusal table has to
    // differ from the amount the first card was accepted with.
    ASSERT_EQ(amount, 10000);

    ExpectAccepted(CardIn(player, "viettel", "10000000001", "1111111111111", amount));
    EXPECT_EQ(Balance(player), StartingCash + promised);

    const NodeRef failed = CardIn(player, "viettel", "10000000002", "2222222222222", amount);
    ExpectRefused(failed, errors::CardIn::Refused);
    EXPECT_EQ(failed["msg"]->Value(), "Thẻ không hợp lệ hoặc đã được sử dụng");
    // A pending card is answered with "ok" true although no coins have been given, so acceptance
    // alone does not mean credit. Only the balance check that follows tells the two apart.
    ExpectAccepted(CardIn(player, "viettel", "10000000003", "3333333333333", amount));
    EXPECT_EQ(Balance(player), StartingCash + promised) << "a failed and a pending card credit nothing";

    struct Refusal {
        std::string_view telco, serial, number;
        std::int32_t cash;
        std::int32_t err;
    };
    for (const Refusal& refusal : {
             // This row repeats the accepted card exactly and must be Duplicate. The next one
             // shortens the serial from eleven digits to ten. The row with equal serial and number
             // expects its own code rather than ViettelFormat, and the one with serial 10000000004
             // reuses an accepted number under a new serial and amount, which is Refused and not
             // Duplicate.
             Refusal{"viettel", "10000000001", "1111111111111", amount, errors::CardIn::Duplicate},
             Refusal{"viettel", "1000000001", "1111111111111", amount, errors::CardIn::ViettelFormat},
             Refusal{"mobifone", "10000000001", "111111111111", 10000, errors::CardIn::MobifoneFormat},
             Refusal{"vinaphone", "100000000001", "1111111111111", 20000, errors::CardIn::VinaphoneFormat},
             Refusal{"viettel", "11111111111111", "11111111111111", amount, errors::CardIn::SameSerialAndNumber},
             Refusal{"viettel", "10000000004", "1111111111111", 20000, errors::CardIn::Refused},
             Refusal{"sfone", "10000000005", "1111111111111", amount, errors::CardIn::Refused},
         }) {
        // The helper's failures would all point at the same lines, so the trace names the row that
        // caused them.
        SCOPED_TRACE(std::string(refusal.telco) + " " + std::string(refusal.serial));
        ExpectRefused(CardIn(player, refusal.telco, refusal.serial, refusal.number, refusal.cash), refusal.err);
    }
    EXPECT_EQ(Balance(player), StartingCash + promised);

    const NodeRef history = Await([&](auto cb) { player.lobby->ChargingHistory(cb); });
    ExpectAccepted(history);
    const NodeRef cards = history["cardsIn"];
    // Three, although ten cards were sent: the failed card is kept in the history, while the seven
    // refused in the loop leave no entry.
    ASSERT_EQ(cards->Count(), 3);
    // The reverse of the sending order: 100 is the pending card, 2 the failed one and 1 the one
    // that succeeded.
    const std::int32_t newestFirst[] = {100, 2, 1};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cards[i]["status"]->AsInt(), newestFirst[i]);
        EXPECT_EQ(cards[i]["card_type"]->Value(), "viettel");
        EXPECT_EQ(cards[i]["card_amount"]->AsLong(), amount);
        // Parsed with the client's own reader, so a change of the server's date format that the
        // client cannot follow fails here.
        EXPECT_TRUE(shell::session::ParseDateTime(cards[i]["created_time"]->Value()).has_value())
            << cards[i]["created_time"]->Value();
    }
    EXPECT_EQ(history["giftCode"]->Count(), 0);
    EXPECT_EQ(history["iap"]->Count(), 0);
    const NodeRef relogged = Await([&](auto cb) {
        Connect(server.LobbyPort())
            .Login(player.name, "shop-Secret-1", "shop-device", AppId, CPlayer::VERSION_CODE, cb);
    });
    // The total is in card value, not in coins: 10000 for a card that credited 10100.
    EXPECT_EQ(relogged["cardin"]->AsLong(), amount) << "the top-up total counts the card that succeeded";
    // Proves that the top-up was logged at all; otherwise the search for card numbers could pass
    // merely because nothing was written about them.
    EXPECT_TRUE(log.Contains("card top-up"));
    ExpectAbsentFromTheLog(
        log, {"10000000001", "1111111111111", "10000000002", "2222222222222", "10000000003", "3333333333333"});
}

TEST_F(ShopEndToEnd, AGiftCodeGivesOncePerAccount) {
    platform::log::Capture log;
    // Worth 5000 coins, with ten uses. Nine remain after the first redemption, so the second
    // attempt can only be refused because of the account, not because the code ran out.
    ASSERT_TRUE(server.Shop().GiftCodes().Add("TET-2024", 5000, 10, shop::ShopTime::NowMs()));
    const Player player = SignUp("gift_player");

    const NodeRef redeemed = Await([&](auto cb) { player.lobby->GiftCode("TET-2024", cb); });
    ExpectAccepted(redeemed);
    EXPECT_EQ(redeemed["amount"]->AsLong(), 5000);
    EXPECT_EQ(redeemed["cash"]->AsLong(), StartingCash + 5000);
    EXPECT_EQ(Balance(player), StartingCash + 5000);

    const NodeRef again = Await([&](auto cb) { player.lobby->GiftCode("TET-2024", cb); });
    ExpectRefused(again, errors::GiftCode::UsedByAccount);
    ExpectRefused(Await([&](auto cb) { player.lobby->GiftCode("NO-SUCH-CODE", cb); }), errors::GiftCode::Unknown);
    EXPECT_EQ(Balance(player), StartingCash + 5000);

    const NodeRef history = Await([&](auto cb) { player.lobby->ChargingHistory(cb); });
    ASSERT_EQ(history["giftCode"]->Count(), 1);
    EXPECT_EQ(history["giftCode"][0]["gift_code"]->Value(), "TET-2024");
    EXPECT_EQ(history["giftCode"][0]["cash"]->AsLong(), 5000);
    ExpectAbsentFromTheLog(log, {"TET-2024"});
}

TEST_F(ShopEndToEnd, TwoRedemptionsOfTheLastUseHaveOneWinner) {
    // A single use, so that two accounts compete for it.
    ASSERT_TRUE(server.Shop().GiftCodes().Add("LAST-ONE", 7000, 1, shop::ShopTime::NowMs()));
    const Player first = SignUp("gift_first");
    const Player second = SignUp("gift_second");
    std::optional<NodeRef> firstReply;
    std::optional<NodeRef> secondReply;
    // Both are on the wire before the server reads either.
    first.lobby->GiftCode("LAST-ONE", [&](const NodeRef& reply) { firstReply = reply; });
    // Sent without Await, which would wait for the first reply and so settle the race before the
    // second request left.
    second.lobby->GiftCode("LAST-ONE", [&](const NodeRef& reply) { secondReply = reply; });
    ASSERT_TRUE(PumpUntil([&] { return firstReply && secondReply; }));

    // Compares the two answers with each other instead of naming a winner, since either order of
    // arrival is acceptable.
    EXPECT_NE((*firstReply)["ok"]->AsBool(), (*secondReply)["ok"]->AsBool()) << "exactly one wins";
    // The sum does not depend on who won: 200000 to start with plus 7000 given once is 207000.
    // Crediting both would give 214000.
    EXPECT_EQ(Balance(first) + Balance(second), 2 * StartingCash + 7000);
}

TEST_F(ShopEndToEnd, AStoreReceiptIsCreditedOnceAndOnlyWhenTheStoreSignedIt) {
    platform::log::Capture log;
    const Player player = SignUp("store_player");
    const NodeRef catalogue = Await([&](auto cb) { player.lobby->getIapItems(AppId, CPlayer::VERSION_CODE, cb); });
    ExpectAccepted(catalogue);
    ASSERT_EQ(catalogue["data"]->Count(), 3);
    const NodeRef pack = catalogue["data"][0];
    // The vector comparison fixes the order of the keys as well as their names.
    EXPECT_EQ(pack->Keys(), (std::vector<std::string>{"appId", "cash", "price", "title", "description", "productId"}));
    const std::string productId = pack["productId"]->Value();
    const std::int64_t cash = pack["cash"]->AsLong();

    // Builds the purchase text by joining strings, so the very bytes that get signed are the ones
    // sent. Arguments are not escaped and must not contain quotes or backslashes.
    const auto purchase = [&](std::string_view orderId, std::string_view package, std::string_view product) {
        return R"({"orderId":")" + std::string(orderId) + R"(","packageName":")" + std::string(package) +
               R"(","productId":")" + std::string(product) +
               R"(","purchaseTime":1700000000000,"purchaseState":0,"purchaseToken":"token-1"})";
    };
    const std::string signedData = purchase("GPA.3312-5501-0001", AppId, productId);
    const std::string signature = storeKey->Sign(signedData);

    const NodeRef credited = Receipt(player, signedData, signature);
    ExpectAccepted(credited);
    EXPECT_EQ(credited["amount"]->AsLong(), cash);
    EXPECT_EQ(credited["cash"]->AsLong(), StartingCash + cash);
    EXPECT_EQ(Balance(player), StartingCash + cash);

    // The identical receipt with its still valid signature: it is refused because the order was
    // credited, not because of the signing.
    ExpectRefused(Receipt(player, signedData, signature), errors::Store::AlreadyCredited);
    const testkit::StoreKeyPair stranger;
    const std::string forged = purchase("GPA.3312-5501-0002", AppId, productId);
    // A well-formed order signed by a key the server was not given.
    ExpectRefused(Receipt(player, forged, stranger.Sign(forged)), errors::Store::BadSignature);
    // The added space leaves the JSON meaning the same, but the signature was made over the text
    // without it, so the check must work on the exact bytes received.
    ExpectRefused(Receipt(player, forged + " ", storeKey->Sign(forged)), errors::Store::BadSignature);
    const std::string otherProduct = purchase("GPA.3312-5501-0003", AppId, "gold_999m");
    // Correctly signed with the store's key, so this refusal comes from the content. The next case
    // does the same with a foreign package and gets the same code.
    ExpectRefused(Receipt(player, otherProduct, storeKey->Sign(otherProduct)), errors::Store::UnknownProduct);
    const std::string otherPackage = purchase("GPA.3312-5501-0004", "vn.other.app", productId);
    ExpectRefused(Receipt(player, otherPackage, storeKey->Sign(otherPackage)), errors::Store::UnknownProduct);
    EXPECT_EQ(Balance(player), StartingCash + cash);

    const NodeRef history = Await([&](auto cb) { player.lobby->ChargingHistory(cb); });
    // Only the credited order is listed; the five refused receipts leave no entry.
    ASSERT_EQ(history["iap"]->Count(), 1);
    EXPECT_EQ(history["iap"][0]["cash"]->AsLong(), cash);
    const NodeRef relogged = Await([&](auto cb) {
        Connect(server.LobbyPort())
            .Login(player.name, "shop-Secret-1", "shop-device", AppId, CPlayer::VERSION_CODE, cb);
    });
    EXPECT_EQ(relogged["iap"]->AsInt(), 1);
    EXPECT_EQ(relogged["meta"]["iap"]->AsInt(), 1) << "the server has a store key";
    ExpectAbsentFromTheLog(log, {signature, "GPA.3312"});
}

TEST_F(ShopEndToEnd, AnExchangeIsHeldCancelledOnceAndNeverTakesTheBalanceBelowZero) {
    platform::log::Capture log;
    const Player player = SignUp("exchange_player");
    ASSERT_TRUE(LobbyConfig::ActiveCashOut && LobbyConfig::ActiveCashOutViettel);
    // The price the exchange screen shows for the first Viettel card.
    const std::int64_t card = LobbyConfig::CashOutViettelCards->Get(0)->AsLong();
    // The client sends the price in coins, not the card's value: a 10000 card costs 11500 here.
    const auto price = static_cast<std::int64_t>(LobbyConfig::CashOutRate * static_cast<float>(card));
    ASSERT_EQ(price, 11500);

    ExpectAccepted(Await([&](auto cb) { player.lobby->CashOut("viettel", price, cb); }));
    // The coins leave the balance as soon as the request is made, 100000 to 88500, while the
    // exchange is still pending.
    EXPECT_EQ(Balance(player), StartingCash - price);
    NodeRef history = Await([&](auto cb) { player.lobby->CashOutHistory(cb); });
    ASSERT_EQ(history["data"]->Count(), 1);
    const NodeRef pending = history["data"][0];
    EXPECT_EQ(pending->Keys(),
              (std::vector<std::string>{"TimeCashout", "ItemId", "Price", "Seri", "NumberCard", "Status", "TransId"}));
    // The request named only the price, so the server must have found the card's value from it.
    EXPECT_EQ(pending["ItemId"]->Value(), "viettel 10000");
    EXPECT_EQ(pending["Price"]->AsLong(), price);
    // The states this test meets are 0 while the exchange is held, 1 once it is completed and 2
    // after a cancellation.
    EXPECT_EQ(pending["Status"]->AsInt(), 0);
    const std::int64_t transId = pending["TransId"]->AsLong();

    const NodeRef cancelled = Await([&](auto cb) { player.lobby->CancelCashOut(transId, price, cb); });
    ExpectAccepted(cancelled);
    EXPECT_EQ(cancelled["cash"]->AsLong(), StartingCash);
    EXPECT_EQ(Balance(player), StartingCash);
    ExpectRefused(Await([&](auto cb) { player.lobby->CancelCashOut(transId, price, cb); }),
                  errors::CancelCashOut::Refused);
    EXPECT_EQ(Balance(player), StartingCash) << "returned once";

    // 100000 Mobifone costs 115000, more than the balance.
    ExpectRefused(Await([&](auto cb) { player.lobby->CashOut("mobifone", 115000, cb); }),
                  errors::CashOut::Insufficient);
    // One coin below the price of the cheapest card above. It matches no card and is Invalid,
    // although the balance would cover it.
    ExpectRefused(Await([&](auto cb) { player.lobby->CashOut("viettel", 11499, cb); }), errors::CashOut::Invalid);
    EXPECT_EQ(Balance(player), StartingCash);

    ExpectAccepted(Await([&](auto cb) { player.lobby->CashOut("mobifone", 57500, cb); }));
    history = Await([&](auto cb) { player.lobby->CashOutHistory(cb); });
    // The newest exchange comes first, so index 0 is the Mobifone one and the cancelled Viettel
    // one has moved to index 1.
    const std::int64_t given = history["data"][0]["TransId"]->AsLong();
    // Completed directly on the server, which supplies the serial and number the player will see.
    // From here on the exchange can no longer be cancelled, so the balance stays at 42500.
    ASSERT_TRUE(server.Shop().Exchanges().Complete(given, "100000000000077", "987654321077", shop::ShopTime::NowMs()));
    ExpectRefused(Await([&](auto cb) { player.lobby->CancelCashOut(given, 57500, cb); }),
                  errors::CancelCashOut::Refused);
    EXPECT_EQ(Balance(player), StartingCash - 57500);
    history = Await([&](auto cb) { player.lobby->CashOutHistory(cb); });
    EXPECT_EQ(history["data"][0]["Status"]->AsInt(), 1);
    EXPECT_EQ(history["data"][0]["Seri"]->Value(), "100000000000077");
    EXPECT_EQ(history["data"][0]["NumberCard"]->Value(), "987654321077");
    EXPECT_EQ(history["data"][1]["Status"]->AsInt(), 2);
    ExpectAbsentFromTheLog(log, {"100000000000077", "987654321077"});
}

TEST_F(ShopEndToEnd, WhileATableHoldsTheBalanceTheShopChangesNothing) {
    ASSERT_TRUE(server.Shop().GiftCodes().Add("SEATED", 5000, 10, shop::ShopTime::NowMs()));
    const Player player = SignUp("seated_player");
    RozIzClient& table = Connect(server.TablePort());
    table.AttachWorld(std::make_shared<RozIz::Libs::GameRozIz>(-1, RozIz::Libs::TableRoomType::Freedom));
    ASSERT_TRUE(AwaitDone(
        [&](auto cb) { table.PlayNow(player.name, player.token, 1, AppId, CPlayer::VERSION_CODE, 0, false, cb); }));
    // The rest of the test means something only if the table really owns the balance at this
    // point.
    ASSERT_TRUE(server.Tables().HoldsBalance(player.id));

    // At a table the client's one connection is the table's; a lobby connection may be open too.
    ExpectRefused(Await([&](auto cb) { table.GiftCode("SEATED", cb); }), errors::GiftCode::AtTable);
    // Reading a history changes no balance, so it is still answered while the player is seated.
    ExpectAccepted(Await([&](auto cb) { table.ChargingHistory(cb); }));
    ExpectRefused(Await([&](auto cb) { player.lobby->GiftCode("SEATED", cb); }), errors::GiftCode::AtTable);
    ExpectRefused(Await([&](auto cb) { player.lobby->CashOut("viettel", 11500, cb); }), errors::CashOut::AtTable);
    const NodeRef card = CardIn(player, "viettel", "10000000009", "1111111111111", 10000);
    // Card top-ups have no code of their own for this case as the others do, so the message has to
    // carry the reason.
    ExpectRefused(card, errors::CardIn::Refused);
    EXPECT_FALSE(card["msg"]->Value().empty()) << "the player is told to leave the table";
    ExpectAccepted(Await([&](auto cb) { player.lobby->CashOutHistory(cb); }));
    // Read from the server's account store: four refused requests must have left it untouched.
    EXPECT_EQ(server.Accounts().Find(player.id)->cash, StartingCash);

    const NodeRef quit = Await([&](auto cb) { table.QuitGame(cb); });
    ExpectAccepted(quit);
    // The same code now works, which shows that the refusals at the table did not use up the
    // account's one redemption.
    const NodeRef redeemed = Await([&](auto cb) { player.lobby->GiftCode("SEATED", cb); });
    ExpectAccepted(redeemed);
    // Measured from the balance in the quit reply, not from StartingCash, so the check holds even
    // if play changed it.
    EXPECT_EQ(redeemed["cash"]->AsLong(), quit["cash"]->AsLong() + 5000) << "from the balance the table wrote";
    EXPECT_EQ(Balance(player), quit["cash"]->AsLong() + 5000);
}

// What each connection heard of "reloadCash", in order, with the replies it got between them.
struct Heard {
    // Keyed by the connection's address, so two connections of one account keep separate lists.
    std::map<const RozIzClient*, std::vector<std::string>> lines;

    // The returned function holds a pointer to this object, so Heard must stay where it is for as
    // long as a push can be delivered to it.
    [[nodiscard]] std::function<void(RozIzClient&, const std::optional<std::string>&, const NodeRef&)> Listener() {
        return [this](RozIzClient& client, const std::optional<std::string>& route, const NodeRef& body) {
            if (route == "reloadCash") {
                // One line holds the account, the change and the new balance, as in "reloadCash 7
                // 5000 -> 115100 ..." for account 7. A wrong value or a wrong order then shows up
                // in a single comparison.
                lines[&client].push_back("reloadCash " + body["userid"]->Value() + " " + body["changeCash"]->Value() +
                                         " -> " + body["newCash"]->Value() + " " + body["reason"]->Value());
            }
        };
    }
    void Reply(const RozIzClient& client, std::string_view route) {
        lines[&client].push_back(std::string(route) + " reply");
    }
    // Looks up without inserting, so a connection that heard nothing gives an empty list.
    [[nodiscard]] std::vector<std::string> Of(const RozIzClient& client) const {
        const auto found = lines.find(&client);
        return found == lines.end() ? std::vector<std::string>{} : found->second;
    }
};

TEST_F(ShopEndToEnd, ABalanceChangeIsPushedToTheAccountsConnectionsWhoseRepliesDoNotCarryIt) {
    ASSERT_TRUE(server.Shop().GiftCodes().Add("PUSHED", 5000, 10, shop::ShopTime::NowMs()));
    Heard heard;
    const Player player = SignUp("push_player", heard.Listener());
    // The same account on a second device, and another account beside them.
    RozIzClient& phone = Connect(server.LobbyPort(), heard.Listener());
    ASSERT_TRUE(Await([&](auto cb) {
                    phone.Login(player.name, "shop-Secret-1", "push-phone", AppId, CPlayer::VERSION_CODE, cb);
                })["ok"]
                    ->AsBool());
    const Player stranger = SignUp("push_stranger", heard.Listener());
    const std::string id = std::to_string(player.id);
    // Sends a request and notes its reply in the lobby connection's list before passing it on to
    // Await. Noting it only after Await returned could put it behind a push that arrived in the
    // meantime. The callback is copied because the reply comes after the lambda that received it
    // has returned.
    const auto send = [&](std::string_view route, const std::function<void(RozIz::Libs::NodeCallback)>& request) {
        const NodeRef reply = Await([&](auto cb) {
            request([&, cb](const NodeRef& node) {
                heard.Reply(*player.lobby, route);
                cb(node);
            });
        });
        ExpectAccepted(reply);
        return reply;
    };

    // A card's reply has no balance: both connections hear of its coins, after the reply.
    send("cardIn", [&](auto cb) {
        // 100000 plus 10100 makes the 110100 expected in both lists below.
        player.lobby->CardIn("viettel", "10000000001", "1111111111111", 10000, Provider, CardPlatform, cb);
    });
    // A pending card and a failed one change nothing.
    send("cardIn", [&](auto cb) {
        player.lobby->CardIn("viettel", "10000000003", "3333333333333", 10000, Provider, CardPlatform, cb);
    });
    // The replies of these carry the change (or the screen makes it itself): only the phone hears.
    send("giftCode", [&](auto cb) { player.lobby->GiftCode("PUSHED", cb); });
    send("cashOut", [&](auto cb) { player.lobby->CashOut("viettel", 11500, cb); });
    // Goes through Await directly, so this reply is not noted and does not appear in the expected
    // list.
    const NodeRef exchanges = Await([&](auto cb) { player.lobby->CashOutHistory(cb); });
    const std::int64_t transId = exchanges["data"][0]["TransId"]->AsLong();
    send("cancelCashOut", [&](auto cb) { player.lobby->CancelCashOut(transId, 11500, cb); });
    const std::string order =
        R"({"orderId":"GPA.7001","packageName":"vn.roziz.client","productId":"gold_20k","purchaseState":0})";
    const NodeRef credited = send("verifyGoogle", [&](auto cb) {
        player.lobby->iapGoogle(order, storeKey->Sign(order), AppId, CPlayer::VERSION_CODE, "{}", cb);
    });
    const std::int64_t pack = credited["amount"]->AsLong();
    // The exchange and its cancellation add up to nothing, so only the card, the gift code and the
    // pack count.
    const std::int64_t total = StartingCash + 10100 + 5000 + pack;
    ASSERT_EQ(Balance(player), total);
    // Each push went out before a later reply on its connection; the phone's last one may trail.
    ASSERT_TRUE(PumpUntil([&] { return heard.Of(phone).size() >= 5; })) << ::testing::PrintToString(heard.Of(phone));

    // Just one push, after the first card. The second "cardIn reply" has none behind it because a
    // pending card moves no coins.
    EXPECT_EQ(heard.Of(*player.lobby), (std::vector<std::string>{
                                           "cardIn reply",
                                           "reloadCash " + id + " 10100 -> 110100 Nạp thẻ",
                                           "cardIn reply",
                                           "giftCode reply",
                                           "cashOut reply",
                                           "cancelCashOut reply",
                                           "verifyGoogle reply",
                                       }));
    // Five pushes for five changes, each starting from the balance the one before ended on:
    // 110100, 115100, 103600, 115100 and then the pack.
    EXPECT_EQ(heard.Of(phone), (std::vector<std::string>{
                                   "reloadCash " + id + " 10100 -> 110100 Nạp thẻ",
                                   "reloadCash " + id + " 5000 -> 115100 Nhập giftcode",
                                   "reloadCash " + id + " -11500 -> 103600 Đổi thưởng",
                                   "reloadCash " + id + " 11500 -> 115100 Hủy đổi thưởng",
                                   "reloadCash " + id + " " + std::to_string(pack) + " -> " + std::to_string(total) +
                                       " Nạp qua cửa hàng",
                               }));
    EXPECT_TRUE(heard.Of(*stranger.lobby).empty()) << "another account hears nothing of it";
}

// The default server has no store key: no receipt is credited, and "meta" says so.
class ShopWithoutStoreKey : public testkit::LoopbackTest {};

TEST_F(ShopWithoutStoreKey, NoReceiptIsCredited) {
    RozIzClient& lobby = Connect(server.LobbyPort());
    const NodeRef signedIn = Await([&](auto cb) {
        lobby.QuickLogin("no-key-device", "android", "vi", AppId, CPlayer::VERSION_CODE, Provider, cb);
    });
    ASSERT_TRUE(signedIn["ok"]->AsBool());
    EXPECT_EQ(signedIn["meta"]["iap"]->AsInt(), 0);
    // The receipt is properly signed, but the server has no key to check it with. NoStoreKey is
    // expected here, not BadSignature.
    const testkit::StoreKeyPair someKey;
    const std::string data =
        R"({"orderId":"GPA.1","packageName":"vn.roziz.client","productId":"gold_20k","purchaseState":0})";
    const NodeRef reply =
        Await([&](auto cb) { lobby.iapGoogle(data, someKey.Sign(data), AppId, CPlayer::VERSION_CODE, "{}", cb); });
    EXPECT_FALSE(reply["ok"]->AsBool());
    EXPECT_EQ(reply["err"]->AsInt(), errors::Store::NoStoreKey);
    EXPECT_EQ(server.Accounts().Find(signedIn["userId"]->AsLong())->cash, StartingCash);
}

} // namespace
} // namespace server::game
