// The shop's texts and amount tables as the player reads them.
#include "messaging/LobbyConfig.hpp"
#include "messaging/json/JSON.hpp"
#include "shell/shop/CardType.hpp"
#include "shell/shop/DenominationTable.hpp"
#include "shell/shop/ExchangeTexts.hpp"
#include "shell/shop/RechargeTexts.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace shell::shop {
namespace {

using Kestrum::JSON::Parse;

// Checks the shop's wording and coin arithmetic by calling the text and amount functions directly
// with literal numbers and small parsed replies. Expected strings are compared whole, so blanks,
// line breaks, digit grouping and colour tags are part of what is pinned down. The cases also fix
// the fallbacks: a bonus or list entry that does not read is ignored, while a refusal code may
// give a text, an empty text or no text.
const Kestrum::NodeRef OnePercentEach = Parse("[1, 1, 1, 1, 1, 1, 1, 1]");

TEST(DenominationTableTest, EveryAmountGetsALineWithItsCoinsAndTheEventBonus) {
    const std::vector<std::int64_t> amounts{10000, 20000, 50000, 100000, 123456};
    // A rate is found by the amount's fixed place among the event amounts, not by its place in the
    // list above: 20,000 takes index 1 (2.5) and 50,000 takes index 3 (10), while the 1 at index 2
    // goes unused. The bonus is only displayed; the coins stay amount times 1.5, so 20,000 gives
    // 30,000.
    const Kestrum::NodeRef rates = Parse("[0, 2.5, 1, 10, 0]");
    EXPECT_EQ(DenominationTable::Text(amounts, rates, 1.5F, "Chip"),
              "10,000 vnđ     =   15,000 Chip\n"
              "20,000 vnđ     =   30,000 Chip  <color=yellow>(+2.5%)</color>\n"
              "50,000 vnđ     =   75,000 Chip  <color=yellow>(+10%)</color>\n"
              "100,000 vnđ    =   150,000 Chip\n"
              "123,456 vnđ    =   185,184 Chip\n")
        << "one more blank below 100000; a rate of 0, a missing one and an amount outside the event amounts "
           "have no bonus";
    EXPECT_EQ(DenominationTable::Text({}, rates, 1.0F, "Chip"), "");
}

TEST(DenominationTableTest, ABonusListFromTheServerThatDoesNotReadCountsAsNone) {
    // The rate for 50,000 sits at index 3, so these cases cover a list that is too short, a text
    // that is no number, and an object instead of a list.
    for (const char* rates : {"[]", R"(["ten", "x", "y", "z"])", "{}"}) {
        SCOPED_TRACE(rates);
        EXPECT_EQ(DenominationTable::BonusPercent(50000, Parse(rates)), 0.0F);
    }
    // A negative rate gets no bonus tag, just like 0.
    EXPECT_EQ(DenominationTable::Text(std::vector<std::int64_t>{50000}, Parse("[1, 1, 1, -5]"), 1.0F, "Chip"),
              "50,000 vnđ     =   50,000 Chip\n");
    // A number sent as text still counts.
    EXPECT_EQ(DenominationTable::BonusPercent(50000, Parse(R"([0, 0, 0, "7"])")), 7.0F);
}

TEST(CardTypeTest, AmountListsOfTheServerAreReadSafelyAndInOrder) {
    EXPECT_EQ(CardAmounts(Parse("[20000, 10000]")), (std::vector<std::int64_t>{20000, 10000}));
    // Entries that do not read are skipped one by one; the rest keep the server's order and are
    // not sorted.
    EXPECT_EQ(CardAmounts(Parse(R"([10000, "abc", {"a": 1}, 50000])")), (std::vector<std::int64_t>{10000, 50000}));
    EXPECT_TRUE(CardAmounts(Kestrum::NodeRef()).empty());
    // Builds 1001 entries, more than the function will return, to show that the result is cut to
    // MaxCardAmounts.
    std::string many = "[1";
    for (int i = 0; i < 1000; ++i) {
        many += ", 1";
    }
    EXPECT_EQ(CardAmounts(Parse(many + "]")).size(), MaxCardAmounts);
}

TEST(CardTypeTest, CoinsOfACardAreTheRateInSinglePrecisionTruncated) {
    // 1.15F is slightly below 1.15. The product rounds to 11500 in single precision, whereas in
    // double precision it would stay just under and truncate to 11499.
    EXPECT_EQ(ScaledAmount(1.15F, 10000), 11500);
    EXPECT_EQ(ScaledAmount(1.5F, 10001), 15001);
    EXPECT_EQ(ScaledAmount(1.0F, -3), -3);
    EXPECT_EQ(ScaledAmount(1000.0F, std::numeric_limits<std::int64_t>::max()), 0) << "out of range";
    // An infinite product has no integer value, so it gives 0 as an overflow does.
    EXPECT_EQ(ScaledAmount(std::numeric_limits<float>::infinity(), 1), 0);
}

TEST(CardTypeTest, TelcosByNumberAndText) {
    EXPECT_EQ(TelcoText(*CardTypeOf(0)), "viettel");
    EXPECT_EQ(TelcoText(*CardTypeOf(1)), "vinaphone");
    EXPECT_EQ(TelcoText(*CardTypeOf(2)), "mobifone");
    // Numbers outside 0 to 2 give no type, so a caller has to test the result before dereferencing
    // it as the lines above do.
    EXPECT_EQ(CardTypeOf(3), std::nullopt);
    EXPECT_EQ(CardTypeOf(-1), std::nullopt);
    EXPECT_EQ(CardTypeOfTelco("mobifone"), CardType::Mobifone);
    // The telco text must match exactly, including case.
    EXPECT_EQ(CardTypeOfTelco("Viettel"), std::nullopt);
}

TEST(RechargeTextsTest, ARefusedCardSaysWhyByTheServersCode) {
    // The server's own msg is shown for -1, but 500 gets the general maintenance text despite
    // having one. Code -102 gives an empty alert, and 0 is treated like an unknown code because
    // the card was still refused.
    const struct {
        const char* reply;
        std::string alert;
    } cases[] = {
        {R"({"ok": false, "err": 1})", "Hệ thống đang bảo trì vui lòng quay lại sau!"},
        {R"({"ok": false, "err": 4})", "Số seri và mã thẻ không được giống nhau!"},
        {R"({"ok": false, "err": 6})", "Lỗi sai định dạng thẻ viettel.\n seri 11 hoặc 14 ký tự,mã thẻ 13 hoặc 15 ký tự"},
        {R"({"ok": false, "err": 11})", "Số seri va mã thẻ đã tồn tại trong hệ thống!"},
        {R"({"ok": false, "err": -1, "msg": "Thẻ không hợp lệ hoặc đã được sử dụng"})",
         "Thẻ không hợp lệ hoặc đã được sử dụng"},
        {R"({"ok": false, "err": -102})", ""},
        {R"({"ok": false, "err": 0})", "Hệ thống đang bảo trì nạp thẻ, vui lòng thử lại sau"},
        {R"({"ok": false, "err": 500, "msg": "x"})", "Hệ thống đang bảo trì nạp thẻ, vui lòng thử lại sau"},
    };
    for (const auto& [reply, alert] : cases) {
        SCOPED_TRACE(reply);
        EXPECT_EQ(RechargeTexts::CardRefused(Parse(reply)), alert);
    }
    // An err that is not a number throws instead of falling back to the general text, so callers
    // must be ready for JSONError.
    EXPECT_THROW((void)RechargeTexts::CardRefused(Parse(R"({"err": "one"})")), Kestrum::JSONError);
}

TEST(RechargeTextsTest, GiftCodesStoreAndHistoryTexts) {
    EXPECT_EQ(RechargeTexts::GiftCodeRefused(-3), "Sai mã xác nhận, vui lòng thử lại");
    EXPECT_EQ(RechargeTexts::GiftCodeRefused(-2), "Sai mã xác nhận, vui lòng thử lại");
    EXPECT_EQ(RechargeTexts::GiftCodeRefused(-1), "Giftcode không tồn tại hoặc đã được sử dụng");
    EXPECT_EQ(RechargeTexts::GiftCodeCredited(5000), "Bạn đã được cộng 5,000 vào tài khoản");
    EXPECT_EQ(RechargeTexts::PurchaseCredited(20000), "Bạn được cộng 20,000 Chip vào tài khoản");
    EXPECT_EQ(RechargeTexts::PurchaseFailed("UserCancelled"), "Nạp thất bại vui lòng thử lại: UserCancelled");
    EXPECT_EQ(RechargeTexts::CardStatus(0), "");
    EXPECT_EQ(RechargeTexts::CardStatus(1), "Thành công");
    EXPECT_EQ(RechargeTexts::CardStatus(100), "Chờ duyệt");
    EXPECT_EQ(RechargeTexts::CardStatus(2), "Thất bại");
    EXPECT_EQ(RechargeTexts::HistoryDetail("2024-01-02 10:00", "viettel", "10,000", "S1", "N1"),
              "Đổi thành công\nThời gian: 2024-01-02 10:00\nNhà mạng: viettel, Mệnh giá: 10,000 VNĐ\nSeri: S1\nMã thẻ: N1");
}

TEST(ExchangeTextsTest, OffersConfirmsRefusalsAndRows) {
    EXPECT_EQ(ExchangeTexts::CardAmount(100000), "100,000 VND");
    // The price is shown in thousands with a decimal, 11500 / 1000 = 11.5, while Confirm below
    // writes the same price in full.
    EXPECT_EQ(ExchangeTexts::CardPrice(11500), "11.5K GOLD");
    EXPECT_EQ(ExchangeTexts::Confirm(11500, "viettel", 10000), "Xác nhận dùng 11,500 Chip để đổi vật phẩm viettel 10,000?");
    // Code 11 takes the minimum remaining balance from the reply's require field; code 1 needs no
    // further field and gives a fixed text.
    EXPECT_EQ(ExchangeTexts::Refused(Parse(R"({"ok": false, "err": 11, "require": 50000})")),
              "Số dư tài khoản hiện tại không đủ. Số dư tài khoản sau khi mở phải còn lại tối thiểu là 50,000 Chip");
    EXPECT_EQ(ExchangeTexts::Refused(Parse(R"({"ok": false, "err": 1})")), std::string(ExchangeTexts::BalanceTooLow));
    // These codes yield nullopt rather than an empty string, so a caller can tell that there is
    // nothing to show.
    for (const char* silent : {R"({"err": 0})", R"({"err": 5})", R"({"err": 14})", R"({"err": -1})"}) {
        SCOPED_TRACE(silent);
        EXPECT_EQ(ExchangeTexts::Refused(Parse(silent)), std::nullopt);
    }
    EXPECT_EQ(ExchangeTexts::Cancelled(11500), "Hủy đổi thưởng thành công, bạn được hoàn lại 11,500 Chip");
    EXPECT_EQ(ExchangeTexts::Status(2), "Hủy \n Được hoàn tiền");
    EXPECT_EQ(ExchangeTexts::Status(7), "Đang xử lý");
    EXPECT_EQ(ExchangeTexts::Card("VIETTEL", "10,000", "S", "P"), "Thẻ cào VIETTEL 10,000 \n Seri: S \n Mã thẻ: P");
}

} // namespace
} // namespace shell::shop
