// The shop's books over a real account store: each balance change and its record commit
// together or not at all, from any number of threads.
#include "AccountTestKit.hpp"
#include "server/accounts/AccountStore.hpp"
#include "server/shop/CardLedger.hpp"
#include "server/shop/ExchangeBook.hpp"
#include "server/shop/GiftCodeBook.hpp"
#include "server/shop/ShopSchema.hpp"
#include "server/shop/StoreBook.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <thread>
#include <vector>

namespace server::shop {
namespace {

using accounts::AccountStore;
using accounts::BalanceStatus;

// Exercises gift codes, exchanges, card top-ups and store orders against one account store, and
// checks after each step both the returned status and the balance. The fixture makes the shop's
// tables first, and each book then works on the same store, so a test can mix books and set
// balances directly. Most steps come in pairs, an accepted one and a repeat or a misuse that must
// leave no change. Times are passed in as the constant Now, so nothing here depends on the real
// clock. The schema test uses a file instead, to keep data between two stores.
constexpr std::int64_t Now = 1'700'000'000'000;
// Has to equal what the store gives a new account, since the expected balances are worked out from
// it.
constexpr std::int64_t StartingCash = 100000;

class ShopBooks : public ::testing::Test {
protected:
    // The shop's tables are not part of the account store's own, so they are applied and committed
    // before any book is used. The in-memory database starts empty for each test.
    ShopBooks() : store(":memory:", accounts::testkit::FastSettings()) {
        auto transaction = store.Begin();
        ShopSchema::Apply(transaction.Connection());
        transaction.Commit();
    }
    // The counter gives every call a new device name, "books-device-0", then "books-device-1", so
    // accounts are not shared. It is a plain int, so call this from one thread only.
    [[nodiscard]] std::int64_t NewAccount() {
        return store.QuickLogin("books-device-" + std::to_string(made++)).value().id;
    }
    // Reads the balance from the store and not from a book's reply; value() throws if there is no
    // such account.
    [[nodiscard]] std::int64_t Cash(std::int64_t id) { return store.Find(id).value().cash; }

    AccountStore store;
    int made = 0;
};

TEST_F(ShopBooks, AGiftCodeGivesOncePerAccountAndUpToItsCount) {
    GiftCodeBook codes(store);
    ASSERT_TRUE(codes.Add("TET2024", 5000, 2, Now));
    // The refused second Add must not alter the first: the code still gives 5000 and not 9000, as
    // the next redemption shows.
    EXPECT_FALSE(codes.Add("TET2024", 9000, 9, Now)) << "a code is made once";
    const std::int64_t first = NewAccount();
    const std::int64_t second = NewAccount();
    const std::int64_t third = NewAccount();

    const GiftRedemption redeemed = codes.Redeem(first, "TET2024", Now);
    EXPECT_EQ(redeemed.status, GiftCodeStatus::Redeemed);
    EXPECT_EQ(redeemed.amount, 5000);
    EXPECT_EQ(redeemed.balance, StartingCash + 5000);
    // The repeat takes no use. Of the two uses, one went to first and one is still there for
    // second below.
    EXPECT_EQ(codes.Redeem(first, "TET2024", Now).status, GiftCodeStatus::UsedByAccount);
    EXPECT_EQ(codes.Redeem(second, "tet2024", Now).status, GiftCodeStatus::Unknown) << "compared exactly";
    EXPECT_EQ(codes.Redeem(second, "TET2024", Now).status, GiftCodeStatus::Redeemed);
    // A code that is used up gets the same answer as one that does not exist.
    EXPECT_EQ(codes.Redeem(third, "TET2024", Now).status, GiftCodeStatus::Unknown) << "no use left";
    EXPECT_EQ(Cash(first), StartingCash + 5000);
    EXPECT_EQ(Cash(third), StartingCash);
    ASSERT_EQ(codes.History(first, 10).size(), 1U);
    EXPECT_EQ(codes.History(first, 10)[0].code, "TET2024");
}

TEST_F(ShopBooks, ThreadsRacingForTheLastUseHaveOneWinner) {
    GiftCodeBook codes(store);
    ASSERT_TRUE(codes.Add("LAST", 7000, 1, Now));
    std::vector<std::int64_t> players;
    for (int i = 0; i < 8; ++i) {
        // The accounts are made before any thread starts, because NewAccount changes its counter
        // without a lock.
        players.push_back(NewAccount());
    }
    std::atomic<int> winners{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (const std::int64_t player : players) {
        // The player is captured by value, since the loop variable is gone by the time the thread
        // reads it; the other captures outlive the threads, which are joined below.
        threads.emplace_back([&, player] {
            // Holds the threads back until all have been started, so that the redemptions really
            // overlap.
            while (!go.load()) {
                std::this_thread::yield();
            }
            if (codes.Redeem(player, "LAST", Now).status == GiftCodeStatus::Redeemed) {
                ++winners;
            }
        });
    }
    go.store(true);
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(winners.load(), 1);
    std::int64_t total = 0;
    for (const std::int64_t player : players) {
        total += Cash(player);
    }
    // Eight balances of 100000 plus one gift of 7000 make 807000. The sum also catches money given
    // to a thread that was told it lost.
    EXPECT_EQ(total, StartingCash * 8 + 7000);
}

TEST_F(ShopBooks, ACreditTheBalanceCannotTakeLeavesTheRecordUnwritten) {
    GiftCodeBook codes(store);
    ExchangeBook exchanges(store);
    ASSERT_TRUE(codes.Add("ONE", 10, 1, Now));
    const std::int64_t rich = NewAccount();
    const std::int64_t other = NewAccount();
    // Held while the balance can still pay for it; the next step overwrites the balance.
    const ExchangeHold held = exchanges.Hold(rich, Telco::Viettel, 10000, 11500, Now);
    ASSERT_EQ(held.status, BalanceStatus::Ok);
    // Leaves room for only 5 more, so both the gift of 10 and the refund of 11500 would overflow.
    ASSERT_TRUE(store.SetBalance(rich, std::numeric_limits<std::int64_t>::max() - 5).Ok());

    EXPECT_EQ(codes.Redeem(rich, "ONE", Now).status, GiftCodeStatus::CreditRefused);
    // The code had a single use, so this succeeds only if the refused redemption was undone
    // completely.
    EXPECT_EQ(codes.Redeem(other, "ONE", Now).status, GiftCodeStatus::Redeemed) << "the use was not taken";
    EXPECT_EQ(exchanges.Cancel(rich, held.id, 11500, Now).status, ExchangeCancelStatus::CreditRefused);
    EXPECT_EQ(exchanges.History(rich, 10).at(0).status, ExchangeStatus::Pending) << "still cancellable";
    // Makes room again, and the same cancellation now passes: 0 + 11500.
    ASSERT_TRUE(store.SetBalance(rich, 0).Ok());
    EXPECT_EQ(exchanges.Cancel(rich, held.id, 11500, Now).status, ExchangeCancelStatus::Refunded);
    EXPECT_EQ(Cash(rich), 11500);
}

TEST_F(ShopBooks, AnExchangeIsHeldFromTheBalanceAndReturnedOnlyWhilePending) {
    ExchangeBook exchanges(store);
    const std::int64_t player = NewAccount();
    const std::int64_t other = NewAccount();
    // The price is one more than the balance, so nothing is held and no money moves.
    EXPECT_EQ(exchanges.Hold(player, Telco::Viettel, 100000, StartingCash + 1, Now).status,
              BalanceStatus::Insufficient);
    EXPECT_EQ(Cash(player), StartingCash);
    const ExchangeHold first = exchanges.Hold(player, Telco::Viettel, 10000, 11500, Now);
    const ExchangeHold second = exchanges.Hold(player, Telco::Mobifone, 50000, 57500, Now);
    ASSERT_EQ(second.status, BalanceStatus::Ok);
    // 100000 - 11500 leaves 88500, and 88500 - 57500 leaves 31000.
    EXPECT_EQ(second.balance, StartingCash - 11500 - 57500);

    EXPECT_EQ(exchanges.Cancel(other, first.id, 11500, Now).status, ExchangeCancelStatus::Refused) << "another's";
    // The price given must match the one held, or a caller could name its own refund.
    EXPECT_EQ(exchanges.Cancel(player, first.id, 11000, Now).status, ExchangeCancelStatus::Refused) << "wrong price";
    EXPECT_EQ(exchanges.Cancel(player, first.id, 11500, Now).status, ExchangeCancelStatus::Refunded);
    EXPECT_EQ(exchanges.Cancel(player, first.id, 11500, Now).status, ExchangeCancelStatus::Refused) << "once";
    // Refunded and done are both final: a refunded exchange cannot be completed, and a completed
    // one cannot be cancelled.
    EXPECT_FALSE(exchanges.Complete(first.id, "10000000001", "222233334444555", Now)) << "cancelled already";
    ASSERT_TRUE(exchanges.Complete(second.id, "100000000000001", "987654321012", Now));
    EXPECT_EQ(exchanges.Cancel(player, second.id, 57500, Now).status, ExchangeCancelStatus::Refused) << "given";
    // Only the first hold came back: 31000 + 11500 = 42500.
    EXPECT_EQ(Cash(player), StartingCash - 57500);

    const auto rows = exchanges.History(player, 10);
    ASSERT_EQ(rows.size(), 2U);
    // Both were held at the same Now, so the order cannot come from the time alone.
    EXPECT_EQ(rows[0].id, second.id) << "newest first";
    EXPECT_EQ(rows[0].status, ExchangeStatus::Done);
    EXPECT_EQ(rows[0].cardNumber, "987654321012");
    EXPECT_EQ(rows[1].status, ExchangeStatus::Refunded);
    EXPECT_EQ(exchanges.History(player, 1).size(), 1U);
}

TEST_F(ShopBooks, ACardIsRecordedOnceAndSettledOnce) {
    CardLedger cards(store);
    const std::int64_t player = NewAccount();
    const ScratchCard card{
        .telco = Telco::Viettel, .serial = "10000000001", .number = "1111111111111", .amount = 10000};
    const auto topUp = cards.Open(player, card, Now);
    ASSERT_TRUE(topUp.has_value());
    EXPECT_FALSE(cards.Open(NewAccount(), card, Now).has_value()) << "the same card by anyone";
    ScratchCard otherTelco = card;
    // The same serial and number under another telco count as a different card, so this one opens.
    otherTelco.telco = Telco::Mobifone;
    EXPECT_TRUE(cards.Open(player, otherTelco, Now).has_value());

    // Any id but the one that opened the top-up is refused, and the top-up stays open for its
    // owner.
    EXPECT_FALSE(cards.Settle(*topUp, player + 1, CardOutcome::Succeeded, 10100, Now).Ok()) << "another's";
    // The credit of 10100 is passed in apart from the card's 10000: the balance takes the first,
    // the cardIn total the second.
    const CardSettlement settled = cards.Settle(*topUp, player, CardOutcome::Succeeded, 10100, Now);
    ASSERT_TRUE(settled.Ok());
    EXPECT_EQ(settled.balance, StartingCash + 10100);
    EXPECT_FALSE(cards.Settle(*topUp, player, CardOutcome::Succeeded, 10100, Now).Ok()) << "settled once";
    const auto account = store.Find(player).value();
    EXPECT_EQ(account.cash, StartingCash + 10100);
    EXPECT_EQ(account.cardIn, 10000) << "the top-up total counts the card's amount";
    const auto rows = cards.History(player, 10);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].status, CardTopUpStatus::Pending);
    EXPECT_EQ(rows[1].status, CardTopUpStatus::Succeeded);
}

TEST_F(ShopBooks, AStoreOrderIsCreditedOnceForItsPackagesProduct) {
    StoreBook book(store);
    // Puts a product with the same id under another app, worth 1. A lookup by product id alone
    // could pick it and credit 1 instead of 20000.
    book.PutProduct(
        {.appId = "vn.other.app", .productId = "gold_20k", .cash = 1, .price = 1, .title = "", .description = ""}, 1);
    const std::int64_t player = NewAccount();
    const StorePurchase purchase{.orderId = "GPA.1", .packageName = "vn.roziz.client", .productId = "gold_20k"};
    const StoreCredit credit = book.Credit(player, purchase, Now);
    ASSERT_EQ(credit.status, StoreCreditStatus::Credited);
    EXPECT_EQ(credit.amount, 20000) << "the built-in catalogue's pack";
    // The order id has been used, so a different account does not get it credited again either.
    EXPECT_EQ(book.Credit(NewAccount(), purchase, Now).status, StoreCreditStatus::AlreadyCredited);
    // Has a new order id, so the refusal can come only from the product.
    EXPECT_EQ(
        book.Credit(player, {.orderId = "GPA.2", .packageName = "vn.roziz.client", .productId = "gold_1m"}, Now).status,
        StoreCreditStatus::UnknownProduct);
    const auto account = store.Find(player).value();
    EXPECT_EQ(account.cash, StartingCash + 20000);
    EXPECT_EQ(account.iap, 1);
    EXPECT_EQ(book.Products("vn.other.app", 10).size(), 1U);
    EXPECT_EQ(book.Products("vn.roziz.client", 2).size(), 2U);
}

TEST(ShopSchema, TablesAreMadeOnceKeptAcrossRestartsAndNewerOnesRefused) {
    accounts::testkit::TempDatabase file;
    // Does what a server start does with the schema; it runs once on the new file and once on the
    // existing one.
    const auto apply = [](AccountStore& store) {
        auto transaction = store.Begin();
        ShopSchema::Apply(transaction.Connection());
        transaction.Commit();
    };
    std::int64_t player = 0;
    {
        // This store closes at the end of the block, so the next one opens the file as after a
        // restart.
        AccountStore store(file.Path(), accounts::testkit::FastSettings());
        apply(store);
        player = store.QuickLogin("schema-device").value().id;
        ASSERT_TRUE(GiftCodeBook(store).Add("KEPT", 100, 2, Now));
    }
    AccountStore store(file.Path(), accounts::testkit::FastSettings());
    apply(store);
    // The code was added through the first store, so redeeming it shows that the second Apply kept
    // the rows.
    EXPECT_EQ(GiftCodeBook(store).Redeem(player, "KEPT", Now).status, GiftCodeStatus::Redeemed);
    EXPECT_EQ(StoreBook(store).Products("vn.roziz.client", 10).size(), 3U) << "the catalogue is made once";
    {
        auto transaction = store.Begin();
        // Marks the tables as made by a newer version than this code knows, and commits it so that
        // the next Apply reads it.
        transaction.Connection().Execute("UPDATE schemaVersions SET version = 99 WHERE component = 'shop'");
        transaction.Commit();
    }
    auto transaction = store.Begin();
    EXPECT_THROW(ShopSchema::Apply(transaction.Connection()), std::runtime_error);
}

} // namespace
} // namespace server::shop
