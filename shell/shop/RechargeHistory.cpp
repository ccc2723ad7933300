/*
 * Turns one history reply from the server into a single list of rows ready for display. A reader
 * for each kind of top-up makes a record or rejects the item, a shared loop gathers what they
 * accept, and the whole is then sorted by time. The time is parsed once, when a record is built;
 * sorting and display both use that parsed value, and the raw text remains for times that could
 * not be parsed.
 */
#include "shell/shop/RechargeHistory.hpp"

#include "messaging/LobbyConfig.hpp"
#include "shell/shop/CardType.hpp"
#include "shell/shop/RechargeTexts.hpp"
#include "shell/shop/ServerNumber.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <tuple>

namespace shell::shop {
namespace {

using Kestrum::NodeRef;
using shell::session::LocalDateTime;

// Reads up to MaxPerList records of one list; a record that does not read is left out.
void ReadList(const NodeRef& list, std::vector<RechargeHistory>& into,
              const std::function<std::optional<RechargeHistory>(const NodeRef&)>& read) {
    // The limit counts places in the list, not accepted records: of 250 items the first 100 are
    // tried, and if 3 of those do not read, 97 are kept.
    const int count = std::min(list->Count(), static_cast<int>(RechargeHistory::MaxPerList));
    for (int i = 0; i < count; ++i) {
        if (auto record = read(list[i])) {
            into.push_back(std::move(*record));
        }
    }
}

// A text that does not read becomes empty and does not cost the record its place; only the numbers
// decide that.
std::string Text(const NodeRef& node) { return node.ToText().value_or(""); }

// The status is required as well as the amount, since the row's words are chosen from it.
std::optional<RechargeHistory> CardRecord(const NodeRef& item) {
    const auto amount = NumberOf<std::int64_t>(item["card_amount"]);
    const auto status = NumberOf<std::int32_t>(item["status"]);
    if (!amount || !status) {
        return std::nullopt;
    }
    return RechargeHistory(Text(item["created_time"]), Text(item["card_type"]),
                           ScaledAmount(RozIz::WebService::LobbyConfig::CashInRate, *amount),
                           std::string(RechargeTexts::CardStatus(*status)));
}

// The cash is taken as it comes, with no rate applied, and the status is always the "done" text.
std::optional<RechargeHistory> GiftRecord(const NodeRef& item) {
    const auto cash = NumberOf<std::int64_t>(item["cash"]);
    if (!cash) {
        return std::nullopt;
    }
    return RechargeHistory(Text(item["use_time"]), "GiftCode\n" + Text(item["gift_code"]), *cash,
                           std::string(RechargeTexts::StatusDone));
}

std::optional<RechargeHistory> StoreRecord(const NodeRef& item) {
    const auto cash = NumberOf<std::int64_t>(item["cash"]);
    if (!cash) {
        return std::nullopt;
    }
    return RechargeHistory(Text(item["use_time"]), "IAP", *cash, std::string(RechargeTexts::StatusDone));
}

} // namespace

// Members are initialised in the order the class declares them, so time_ is already filled when
// when_ parses it. The parameter has been moved from by then; when_ must stay declared after
// time_.
RechargeHistory::RechargeHistory(std::string time, std::string type, std::int64_t prize, std::string status)
    : time_(std::move(time)),
      type_(std::move(type)),
      prize_(prize),
      status_(std::move(status)),
      when_(shell::session::ParseDateTime(time_)) {}

// The order of the three reads matters: the stable sort keeps it for records of the same minute.
std::vector<RechargeHistory> RechargeHistory::FromReply(const NodeRef& reply) {
    std::vector<RechargeHistory> records;
    ReadList(reply["cardsIn"], records, CardRecord);
    ReadList(reply["giftCode"], records, GiftRecord);
    ReadList(reply["iap"], records, StoreRecord);
    // To the minute, as the rows show it; an unreadable time sorts after every date.
    const auto minute = [](const RechargeHistory& record) {
        const LocalDateTime when = record.when_.value_or(LocalDateTime{.year = 0});
        return std::make_tuple(when.year, when.month, when.day, when.hour, when.minute);
    };
    // Comparing with "greater" puts the newest first. Times of 10:05:50 and 10:05:10 count as
    // equal, because seconds are not in the tuple. The comparison must stay strict, as the sort
    // requires.
    std::stable_sort(records.begin(), records.end(),
                     [&minute](const RechargeHistory& a, const RechargeHistory& b) { return minute(a) > minute(b); });
    return records;
}

// Fields are padded with zeros: year 2024, month 3, day 7, 9 hours and 5 minutes give "2024-03-07
// 09:05".
std::string RechargeHistory::GetTime() const {
    if (!when_) {
        return time_;
    }
    std::array<char, 32> text{};
    const int length = std::snprintf(text.data(), text.size(), "%04d-%02d-%02d %02d:%02d", when_->year, when_->month,
                                     when_->day, when_->hour, when_->minute);
    // snprintf returns a negative number on failure; the text is then empty instead of having a
    // huge length.
    return std::string(text.data(), static_cast<std::size_t>(std::max(length, 0)));
}

} // namespace shell::shop
