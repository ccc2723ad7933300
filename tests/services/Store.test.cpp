// The phone store: the desktop's unavailable one, and the fake that screen tests drive.
#include "platform/services/UnavailableStore.hpp"

#include "tests/kit/services/FakeStore.hpp"

#include <gtest/gtest.h>

namespace platform::services {
namespace {

// Writes every event down as a line.
class RecordingListener final : public StoreListener {
public:
    std::vector<std::string> events;
    // What ProcessPurchase tells the store: Complete finishes the purchase, Pending leaves it open
    // until it is confirmed. Tests change it between purchases.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;

    void OnInitialized() override { events.emplace_back("initialized"); }
    void OnInitializeFailed(InitializationFailureReason reason) override {
        events.push_back("initialize failed " + std::string(Name(reason)));
    }
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override {
        events.push_back("purchased " + product.definitionId + " " + product.receipt);
        return answer;
    }
    // Writes storeSpecificId where ProcessPurchase writes definitionId, so the event lines also
    // show that the store fills in both.
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override {
        events.push_back("purchase failed " + product.storeSpecificId + " " + std::string(Name(reason)));
    }
};

TEST(UnavailableStoreTest, InitialisingFailsWithAReasonAndNothingCanBeBought) {
    UnavailableStore store;
    const auto listener = std::make_shared<RecordingListener>();
    // The failure arrives during the call itself; the test checks for it straight away, without
    // waiting.
    store.Initialize({"coins_1", "coins_2"}, listener);
    EXPECT_EQ(listener->events, std::vector<std::string>{"initialize failed PurchasingUnavailable"});
    EXPECT_EQ(store.Product("coins_1"), std::nullopt);
    // A purchase attempt is answered through the listener too, even though the product is unknown
    // to this store.
    store.InitiatePurchase("coins_1");
    EXPECT_EQ(listener->events.back(), "purchase failed coins_1 PurchasingUnavailable");
}

TEST(UnavailableStoreTest, AListenerThatIsGoneHearsNothing) {
    UnavailableStore store;
    auto listener = std::make_shared<RecordingListener>();
    // The weak pointer watches the listener without keeping it alive. If the store held a strong
    // reference, expired() would be false after the reset below.
    const std::weak_ptr<RecordingListener> watch = listener;
    store.Initialize({}, listener);
    listener.reset();
    store.InitiatePurchase("coins_1"); // must not reach the destroyed listener
    EXPECT_TRUE(watch.expired());
}

class FakeStoreTest : public ::testing::Test {
protected:
    // This only hands over the ids and the listener. Success or failure comes when a test calls
    // SucceedInitialize or FailInitialize.
    void SetUp() override { store_.Initialize({"coins_1", "coins_2"}, listener_); }

    FakeStore store_;
    std::shared_ptr<RecordingListener> listener_ = std::make_shared<RecordingListener>();
};

TEST_F(FakeStoreTest, ProductsAreKnownOnceInitialised) {
    EXPECT_EQ(store_.RegisteredIds(), (std::vector<std::string>{"coins_1", "coins_2"}));
    // The ids are registered but not yet confirmed by the store, so there is no product to return.
    EXPECT_EQ(store_.Product("coins_1"), std::nullopt);
    store_.SucceedInitialize();
    EXPECT_EQ(listener_->events, std::vector<std::string>{"initialized"});
    ASSERT_TRUE(store_.Product("coins_2").has_value());
    EXPECT_TRUE(store_.Product("coins_2")->availableToPurchase);
    store_.SetAvailable("coins_2", false);
    EXPECT_FALSE(store_.Product("coins_2")->availableToPurchase);
    // An id that was not registered stays unknown after a successful start.
    EXPECT_EQ(store_.Product("coins_9"), std::nullopt);
}

TEST_F(FakeStoreTest, EveryEventReachesTheListener) {
    store_.FailInitialize(InitializationFailureReason::NoProductsAvailable);
    store_.SucceedInitialize();
    store_.InitiatePurchase("coins_1");
    // Starting a purchase is only noted down. Its outcome is driven by CompletePurchase or
    // FailPurchase, which is why no event appears for it in the list below.
    EXPECT_EQ(store_.PurchasesStarted(), std::vector<std::string>{"coins_1"});
    // CompletePurchase delivers the purchase and returns the listener's answer.
    EXPECT_EQ(store_.CompletePurchase("coins_1", R"({"Payload":"{}"})"), PurchaseProcessingResult::Complete);
    listener_->answer = PurchaseProcessingResult::Pending;
    EXPECT_EQ(store_.CompletePurchase("coins_2", "r2"), PurchaseProcessingResult::Pending);
    store_.ConfirmPendingPurchase("coins_2");
    EXPECT_EQ(store_.Confirmed(), std::vector<std::string>{"coins_2"});
    // The fake's store-specific id is the definition id with "store." in front, hence
    // "store.coins_1" in the expected event.
    store_.FailPurchase("coins_1", PurchaseFailureReason::UserCancelled);
    EXPECT_EQ(listener_->events, (std::vector<std::string>{
                                     "initialize failed NoProductsAvailable",
                                     "initialized",
                                     R"(purchased coins_1 {"Payload":"{}"})",
                                     "purchased coins_2 r2",
                                     "purchase failed store.coins_1 UserCancelled",
                                 }));
    // This drops the last strong reference. With nobody to answer there is no result, so nullopt
    // comes back in place of Complete or Pending.
    listener_.reset();
    EXPECT_EQ(store_.CompletePurchase("coins_1", "r"), std::nullopt);
}

TEST_F(FakeStoreTest, APendingPurchaseIsOfferedAgainAtTheNextStartUntilConfirmed) {
    store_.SucceedInitialize();
    listener_->answer = PurchaseProcessingResult::Pending;
    EXPECT_EQ(store_.CompletePurchase("coins_1", "r1"), PurchaseProcessingResult::Pending);
    EXPECT_EQ(store_.CompletePurchase("coins_2", "r2"), PurchaseProcessingResult::Pending);
    EXPECT_EQ(store_.Pending(), (std::vector<std::string>{"coins_1", "coins_2"}));

    // The next start: a new listener on the same store.
    const auto next = std::make_shared<RecordingListener>();
    next->answer = PurchaseProcessingResult::Pending;
    // Only coins_1 is registered this time, yet the purchase of coins_2 is offered again as well:
    // pending purchases do not depend on the new list of ids.
    store_.Initialize({"coins_1"}, next);
    store_.SucceedInitialize();
    // The listener hears that the store is ready first, then the pending purchases in the order
    // they were made, with their original receipts.
    EXPECT_EQ(next->events, (std::vector<std::string>{"initialized", "purchased coins_1 r1", "purchased coins_2 r2"}));
    // Confirming takes the purchase off the pending list, so the next start offers coins_2 alone.
    store_.ConfirmPendingPurchase("coins_1");
    EXPECT_EQ(store_.Pending(), std::vector<std::string>{"coins_2"});

    next->answer = PurchaseProcessingResult::Complete;
    // Offering again asks the listener anew, and this time Complete removes the purchase without a
    // separate confirmation.
    store_.SucceedInitialize();
    EXPECT_EQ(next->events.back(), "purchased coins_2 r2");
    EXPECT_TRUE(store_.Pending().empty()) << "answered Complete: finished";
}

TEST_F(FakeStoreTest, APurchaseNobodyHearsStaysPending) {
    listener_.reset();
    // A purchase without a listener is kept, not lost, so a later start can still deliver it.
    EXPECT_EQ(store_.CompletePurchase("coins_1", "r1"), std::nullopt);
    EXPECT_EQ(store_.Pending(), std::vector<std::string>{"coins_1"});
}

} // namespace
} // namespace platform::services
