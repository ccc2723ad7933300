// The server's shop replies and the store's receipts as the popups read them.
#include "messaging/LobbyConfig.hpp"
#include "messaging/json/JSON.hpp"
#include "shell/shop/ExchangeHistoryEntry.hpp"
#include "shell/shop/IapCatalogue.hpp"
#include "shell/shop/RechargeHistory.hpp"
#include "shell/shop/StoreReceipt.hpp"
#include "tests/kit/ScopedValue.hpp"

#include <gtest/gtest.h>

namespace shell::shop {
namespace {

using Kestrum::JSON::Parse;
using RozIz::WebService::LobbyConfig;

// Feeds literal server replies and store receipts to the shop's record parsers and compares what
// comes out. Replies go through Parse first, while item ids and receipts are handed over as plain
// strings. Good, partial and broken input are mixed, which pins down both what is kept and what is
// dropped. Rows copies the recharge records, read through getters, into Row values so that a whole
// list can be compared at once, order included.
struct Row {
    std::string time;
    std::string type;
    std::int64_t prize;
    std::string status;
    friend bool operator==(const Row&, const Row&) = default;
};

std::vector<Row> Rows(const std::vector<RechargeHistory>& records) {
    std::vector<Row> rows;
    for (const RechargeHistory& record : records) {
        rows.push_back({record.GetTime(), record.GetType(), record.GetPrize(), record.GetStatus()});
    }
    return rows;
}

TEST(RechargeHistoryTest, CardsGiftCodesAndPurchasesNewestFirstToTheMinute) {
    // Card amounts are multiplied by this rate and truncated: 10001 * 1.5 = 15001.5 becomes 15001.
    // The cash of gift codes and purchases is not scaled, so 5000 and 20000 come out unchanged.
    const testkit::ScopedValue rate{LobbyConfig::CashInRate, 1.5F};
    const auto reply = Parse(R"({"ok": true, "err": 0,
        "cardsIn": [
            {"created_time": "2024-03-01 10:00:30", "card_type": "viettel", "card_amount": 10001, "status": 100},
            {"created_time": "2024-03-01 09:00:00", "card_type": "mobifone", "card_amount": 20000, "status": 0},
            {"created_time": "not a date", "card_type": "vinaphone", "card_amount": 50000, "status": 2}],
        "giftCode": [{"use_time": "2024-03-01 10:00:10", "gift_code": "TET-2024", "cash": 5000}],
        "iap": [{"use_time": "2024-03-01 10:01:00", "cash": 20000}]})");
    // Gift codes and purchases carry no status in the reply and read as successful, whereas a
    // card's number picks its text: 100 is pending, 2 failed, 0 empty. A time that does not read
    // is kept as it came.
    EXPECT_EQ(Rows(RechargeHistory::FromReply(reply)),
              (std::vector<Row>{
                  {"2024-03-01 10:01", "IAP", 20000, "Thành công"},
                  {"2024-03-01 10:00", "viettel", 15001, "Chờ duyệt"},
                  {"2024-03-01 10:00", "GiftCode\nTET-2024", 5000, "Thành công"},
                  {"2024-03-01 09:00", "mobifone", 30000, ""},
                  {"not a date", "vinaphone", 75000, "Thất bại"},
              }))
        << "the card and the gift code of one minute keep their order; a time that does not read comes last";
}

TEST(RechargeHistoryTest, RecordsThatDoNotReadAreLeftOutAndListsAreBounded) {
    // Both cards drop out, one for a text amount, the other for an object as status. The second
    // gift code stays although it has nothing but cash; its time and code read as empty. A string
    // in place of the purchase list counts as no purchases.
    const auto reply = Parse(R"({"ok": true,
        "cardsIn": [{"created_time": "2024-03-01 10:00", "card_amount": "lots", "status": 1},
                    {"created_time": "2024-03-01 10:00", "card_amount": 10000, "status": {"x": 1}}],
        "giftCode": [{"use_time": 7, "cash": "x"}, {"cash": 3}],
        "iap": "none"})");
    EXPECT_EQ(Rows(RechargeHistory::FromReply(reply)), (std::vector<Row>{{"", "GiftCode\n", 3, "Thành công"}}));
    EXPECT_TRUE(RechargeHistory::FromReply(Parse(R"({"ok": true})")).empty());

    std::string many = R"({"iap": [)";
    for (int i = 0; i < 500; ++i) {
        many += std::string(i == 0 ? "" : ",") + R"({"use_time": "2024-03-01 10:00", "cash": 1})";
    }
    EXPECT_EQ(RechargeHistory::FromReply(Parse(many + "]}")).size(), RechargeHistory::MaxPerList);
}

TEST(ExchangeHistoryEntryTest, ItemIdIsATelcoAndAnAmount) {
    // An id must split at blanks into exactly two parts; one part, or three as with the doubled
    // blank, gives an empty telco and 0. With two parts the telco is kept even when the amount
    // does not read, as in "10k".
    const struct {
        const char* itemId;
        std::string telco;
        std::int64_t prize;
    } cases[] = {
        {"viettel 100000", "viettel", 100000}, {"viettel", "", 0},          {"viettel  100000", "", 0},
        {"a b c", "", 0},                      {"mobifone 10k", "mobifone", 0}, {"", "", 0},
        {"vinaphone ", "vinaphone", 0},
    };
    for (const auto& [itemId, telco, prize] : cases) {
        SCOPED_TRACE(itemId);
        const auto item = ExchangeHistoryEntry::SplitItemId(itemId);
        EXPECT_EQ(item.telco, telco);
        EXPECT_EQ(item.prize, prize);
    }
}

TEST(ExchangeHistoryEntryTest, EntriesInTheServersOrderWithoutTheOnesThatDoNotRead) {
    // The middle entry is dropped for its text price. The last one lacks Seri and NumberCard but
    // is kept, with an empty pin.
    const auto reply = Parse(R"({"ok": true, "data": [
        {"TimeCashout": "2024-03-01 10:00:00", "ItemId": "viettel 10000", "Price": 11500, "Seri": "S1",
         "NumberCard": "N1", "Status": 1, "TransId": 7},
        {"TimeCashout": "2024-03-01 09:00:00", "ItemId": "mobifone 50000", "Price": "x", "Status": 0, "TransId": 6},
        {"TimeCashout": "2024-03-01 08:00:00", "ItemId": "mobifone 50000", "Price": 57500, "Status": 0, "TransId": 5}]})");
    const auto entries = ExchangeHistoryEntry::FromReply(reply);
    // ASSERT ends the test here on a wrong count, before entries[1] could be read out of bounds.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].telco, "viettel");
    EXPECT_EQ(entries[0].prize, 10000);
    EXPECT_EQ(entries[0].price, 11500);
    EXPECT_EQ(entries[0].seri, "S1");
    EXPECT_EQ(entries[0].pin, "N1");
    EXPECT_EQ(entries[0].status, 1);
    EXPECT_EQ(entries[0].transId, 7);
    EXPECT_EQ(entries[1].transId, 5);
    EXPECT_EQ(entries[1].pin, "");
}

TEST(StoreReceiptTest, TheSignedDataAndSignatureComeOutOfThePayload) {
    // Payload is a string holding JSON, and its json field is usually a string holding JSON again,
    // hence the doubled escapes. A missing json or signature reads as "{}", and a json given as an
    // object is written back as compact text. Without a Payload that parses there is no result at
    // all.
    const struct {
        std::string receipt;
        std::optional<std::pair<std::string, std::string>> read;
    } cases[] = {
        {R"({"Store": "GooglePlay", "Payload": "{\"json\": \"{\\\"orderId\\\":\\\"GPA.1\\\"}\", \"signature\": \"ab//+c==\"}"})",
         std::pair<std::string, std::string>{R"({"orderId":"GPA.1"})", "ab//+c=="}},
        {R"({"Payload": "{\"json\": \"data\"}"})", std::pair<std::string, std::string>{"data", "{}"}},
        {R"({"Payload": "{}"})", std::pair<std::string, std::string>{"{}", "{}"}},
        {R"({"Payload": "{\"json\": {\"a\": 1}, \"signature\": \"s\"}"})",
         std::pair<std::string, std::string>{R"({"a":1})", "s"}},
        {R"({"Payload": "not json"})", std::nullopt},
        {R"({"Store": "GooglePlay"})", std::nullopt},
        {"", std::nullopt},
        {"[1, 2", std::nullopt},
    };
    for (const auto& [receipt, read] : cases) {
        SCOPED_TRACE(receipt);
        const auto got = StoreReceipt::Read(receipt);
        // Once both sides agree on having a value, read can be dereferenced whenever got is set.
        ASSERT_EQ(got.has_value(), read.has_value());
        if (got) {
            EXPECT_EQ(got->signedData, read->first);
            EXPECT_EQ(got->signature, read->second);
        }
    }
}

TEST(IapCatalogueTest, PacksThatDoNotReadAreLeftOut) {
    // The second pack has a text cash and the third no productId, so both go. The last lacks
    // appId, title and description and still counts.
    const auto reply = Parse(R"({"ok": true, "data": [
        {"appId": "vn.roziz.client", "cash": 20000, "price": 22000, "title": "t", "description": "d", "productId": "gold_20k"},
        {"cash": "many", "price": 1, "productId": "bad"},
        {"cash": 1, "price": 1},
        {"cash": 50000, "price": 55000, "productId": "gold_50k"}]})");
    const auto offers = IapCatalogue::Read(reply);
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0].cash, 20000);
    EXPECT_EQ(offers[0].price, 22000);
    EXPECT_EQ(offers[1].productId, "gold_50k");
    const auto items = IapCatalogue::ItemsOf(offers);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].GetProductId(), "gold_50k");
}

} // namespace
} // namespace shell::shop
