// The shop's rules without a database: card shapes, the test processor's cards, the prices
// the screens show, the store's signatures and what a signed purchase must say.
#include "StoreKeyPair.hpp"
#include "server/shop/CardFormat.hpp"
#include "server/shop/ShopOffers.hpp"
#include "server/shop/StoreKey.hpp"
#include "server/shop/StorePurchase.hpp"
#include "server/shop/TestCardProcessor.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

namespace server::shop {
namespace {

// Each row breaks one rule at a time, so a failure names the rule. The accepted shapes seen here
// are serial and number of 11 and 13 or 14 and 15 digits for Viettel, 15 and 12 for Mobifone, 12
// or 14 and 14 for Vinaphone. The lengths go in pairs: 11 with 14 is refused although each length
// looks plausible.
TEST(CardFormat, EachTelcosLengthsDigitsOnlyAndSerialApartFromNumber) {
    struct Case {
        Telco telco;
        std::string_view serial;
        std::string_view number;
        CardFormatCheck expected;
    };
    // Equality is judged before shape. Two empty strings give SameSerialAndNumber and not
    // WrongFormat, and the Vinaphone row of fourteen ones twice has a valid shape, so only the
    // equality rule can refuse it. The rows with a letter and with a trailing space keep the right
    // length, which leaves the digits-only rule to catch them.
    const Case cases[] = {
        {Telco::Viettel, "10000000001", "1111111111111", CardFormatCheck::Ok},
        {Telco::Viettel, "10000000000001", "111111111111111", CardFormatCheck::Ok},
        {Telco::Viettel, "1000000001", "1111111111111", CardFormatCheck::WrongFormat},   // serial of 10
        {Telco::Viettel, "10000000001", "11111111111111", CardFormatCheck::WrongFormat}, // number of 14
        {Telco::Viettel, "1000000000A", "1111111111111", CardFormatCheck::WrongFormat},
        {Telco::Viettel, "10000000001", "111111111111 ", CardFormatCheck::WrongFormat},
        {Telco::Mobifone, "100000000000001", "111111111111", CardFormatCheck::Ok},
        {Telco::Mobifone, "10000000001", "111111111111", CardFormatCheck::WrongFormat},
        {Telco::Vinaphone, "100000000001", "11111111111111", CardFormatCheck::Ok},
        {Telco::Vinaphone, "10000000000001", "11111111111111", CardFormatCheck::Ok},
        {Telco::Vinaphone, "100000000001", "1111111111111", CardFormatCheck::WrongFormat},
        {Telco::Vinaphone, "11111111111111", "11111111111111", CardFormatCheck::SameSerialAndNumber},
        {Telco::Viettel, "", "", CardFormatCheck::SameSerialAndNumber},
        {Telco::Viettel, "", "1111111111111", CardFormatCheck::WrongFormat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(TelcoName(c.telco)) + " " + std::string(c.serial) + " / " + std::string(c.number));
        EXPECT_EQ(CardFormat::Check(c.telco, c.serial, c.number), c.expected);
    }
}

TEST(TestCardProcessor, OnesSucceedThreesStayPendingTheRestFail) {
    TestCardProcessor processor;
    // Telco and serial stay fixed and well formed, so the number alone decides the outcome.
    const auto outcome = [&](std::string number) {
        return processor.Submit(ScratchCard{.telco = Telco::Viettel, .serial = "10000000001", .number = number});
    };
    EXPECT_EQ(outcome("1111111111111"), CardOutcome::Succeeded);
    EXPECT_EQ(outcome("3333333333333"), CardOutcome::Pending);
    EXPECT_EQ(outcome("2222222222222"), CardOutcome::Failed);
    // Twelve ones and a final 2: the processor has to look at every digit, not just the first.
    EXPECT_EQ(outcome("1111111111112"), CardOutcome::Failed);
    // The empty number needs its own case, since a plain "all digits are 1" test is true for no
    // digits at all.
    EXPECT_EQ(outcome(""), CardOutcome::Failed);
}

TEST(ShopOffers, PricesAreTheOnesTheScreensComputeFromMeta) {
    ShopOffers offers;
    // 10000 at rate 1 with the Viettel bonus of 1 % at the first position.
    EXPECT_EQ(offers.TopUpCoins(Telco::Viettel, 10000), 10100);
    EXPECT_EQ(offers.TopUpCoins(Telco::Mobifone, 100000), 101000);
    EXPECT_EQ(offers.TopUpCoins(Telco::Viettel, 20000), std::nullopt) << "Viettel takes 10000 and 50000";
    // As a float 1.15 is about 1.14999998, but the float product with 10000 rounds to exactly
    // 11500. Widened to double before multiplying it would be 11499.9998, and truncation would
    // give 11499.
    EXPECT_EQ(offers.ExchangePrice(10000), 11500) << "1.15 in single precision, truncated";
    // The exchange lookup runs the price backwards: it takes the coins paid and answers the card
    // amount with that price. So 11500 finds the card of 10000, while 10000 coins, an amount but
    // not a price, finds none.
    EXPECT_EQ(offers.ExchangeAmount(Telco::Viettel, 11500), 10000);
    EXPECT_EQ(offers.ExchangeAmount(Telco::Vinaphone, 11500), std::nullopt) << "no Vinaphone card of 10000";
    EXPECT_EQ(offers.ExchangeAmount(Telco::Viettel, 10000), std::nullopt);

    offers.cashInRate = 1.5F;
    offers.telcos[IndexOf(Telco::Viettel)].topUpBonusPercents = {}; // a missing position is 0
    // The amount has to be listed before it has a price. 10001 times 1.5 is 15001.5, and the half
    // coin is dropped.
    offers.telcos[IndexOf(Telco::Viettel)].topUpAmounts = {10001};
    EXPECT_EQ(offers.TopUpCoins(Telco::Viettel, 10001), 15001) << "the history's own example";
    // Top-up and exchange have separate switches. A telco switched off answers with the same empty
    // result as an amount that is not offered.
    offers.telcos[IndexOf(Telco::Mobifone)].topUp = false;
    offers.telcos[IndexOf(Telco::Mobifone)].exchange = false;
    EXPECT_EQ(offers.TopUpCoins(Telco::Mobifone, 10000), std::nullopt);
    EXPECT_EQ(offers.ExchangeAmount(Telco::Mobifone, 11500), std::nullopt);
}

TEST(ShopOffers, OutOfRangeValuesAreRefusedAtStart) {
    // The defaults must pass first. Each set below changes a single value of them, so the throw
    // can only come from that value.
    EXPECT_NO_THROW(ShopOffers{}.Check());
    ShopOffers zeroAmount;
    zeroAmount.telcos[0].exchangeAmounts = {0};
    ShopOffers hugeBonus;
    hugeBonus.telcos[1].topUpBonusPercents = {1001};
    ShopOffers noRate;
    noRate.cashOutRate = 0.0F;
    ShopOffers hugeRate;
    hugeRate.cashInRate = 1e9F;
    for (const ShopOffers* offers : {&zeroAmount, &hugeBonus, &noRate, &hugeRate}) {
        EXPECT_THROW(offers->Check(), std::invalid_argument);
    }
}

// RSA keys are slow to make, so both pairs are made once for the suite and shared by its tests,
// which only read them.
class StoreKeyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        store = std::make_unique<testkit::StoreKeyPair>();
        other = std::make_unique<testkit::StoreKeyPair>();
    }
    static void TearDownTestSuite() {
        // Destroying the pairs also removes their PEM files.
        store.reset();
        other.reset();
    }
    static inline std::unique_ptr<testkit::StoreKeyPair> store;
    // A second key of the same kind gives signatures that are well formed and of the right length,
    // but made by someone else.
    static inline std::unique_ptr<testkit::StoreKeyPair> other;
};

TEST_F(StoreKeyTest, OnlyTheStoresSignatureOfExactlyTheDataVerifies) {
    const StoreKey key = StoreKey::FromPemFile(store->PublicKeyPath());
    const std::string data = R"({"orderId":"GPA.1","packageName":"vn.roziz.client","productId":"gold_20k"})";
    const std::string signature = store->Sign(data);
    EXPECT_TRUE(key.Verifies(data, signature));
    // The signature covers the raw bytes, so the JSON has to be verified as received. Parsing it
    // and writing it out again could change a space and fail like this.
    EXPECT_FALSE(key.Verifies(data + " ", signature)) << "one byte more";
    EXPECT_FALSE(key.Verifies(data, other->Sign(data))) << "another key";
    // A 2048-bit signature is 256 bytes, or 344 base64 characters. Cutting four characters leaves
    // valid base64 of 253 bytes at the front and 255 at the back, so the length must be refused,
    // not just the encoding. The exclamation mark is outside the alphabet, and 4000 letters A
    // decode to 3000 zero bytes, far longer than the key allows.
    for (const std::string& broken : {std::string(), signature.substr(4), signature.substr(0, signature.size() - 4),
                                      "!" + signature.substr(1), std::string(4000, 'A')}) {
        SCOPED_TRACE(broken.substr(0, 16));
        EXPECT_FALSE(key.Verifies(data, broken));
    }
}

TEST_F(StoreKeyTest, AFileWithoutAPublicKeyStopsTheStart) {
    EXPECT_THROW(static_cast<void>(StoreKey::FromPemFile(store->PublicKeyPath() + ".missing")), std::runtime_error);
    const std::string garbage = store->PublicKeyPath() + ".garbage";
    // The unnamed stream is destroyed at the end of this statement, so the text is flushed and the
    // file closed before the key is read. The PEM markers are right and only the body is bad,
    // which takes the failure past the search for a header.
    std::ofstream(garbage) << "-----BEGIN PUBLIC KEY-----\nnot a key\n-----END PUBLIC KEY-----\n";
    EXPECT_THROW(static_cast<void>(StoreKey::FromPemFile(garbage)), std::runtime_error);
    // The key pair removes only its own path, so this extra file is removed here.
    std::filesystem::remove(garbage);
}

TEST(StorePurchase, OnlyACompletedPurchaseWithItsThreeIdsIsRead) {
    // The two literals join into one JSON object. Its purchase time and token are not among the
    // fields checked below, and their presence must not get in the way.
    const auto read =
        StorePurchase::Read(R"({"orderId":"GPA.3312-1","packageName":"vn.roziz.client","productId":"gold_20k",)"
                            R"("purchaseTime":1700000000000,"purchaseState":0,"purchaseToken":"t"})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->orderId, "GPA.3312-1");
    EXPECT_EQ(read->packageName, "vn.roziz.client");
    EXPECT_EQ(read->productId, "gold_20k");

    // A missing state counts as not completed instead of defaulting to 0, the completed value. An
    // id must be a non-empty string: absent, empty and object-valued ids are all refused. Text
    // that is not a JSON object, is cut short or is empty gives an empty optional, and an
    // exception would fail the test.
    for (const std::string_view refused : {
             R"({"orderId":"GPA.1","packageName":"p","productId":"x","purchaseState":1})", // cancelled
             R"({"orderId":"GPA.1","packageName":"p","productId":"x"})",                   // no state
             R"({"packageName":"p","productId":"x","purchaseState":0})",
             R"({"orderId":"","packageName":"p","productId":"x","purchaseState":0})",
             R"({"orderId":{"a":1},"packageName":"p","productId":"x","purchaseState":0})",
             R"(["orderId"])",
             R"("just text")",
             R"({"orderId":"GPA.1",)",
             "",
         }) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(StorePurchase::Read(refused).has_value());
    }
}

} // namespace
} // namespace server::shop
