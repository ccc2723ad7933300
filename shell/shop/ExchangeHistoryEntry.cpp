#include "shell/shop/ExchangeHistoryEntry.hpp"

#include "shell/shop/ServerNumber.hpp"

#include <algorithm>
#include <charconv>

namespace shell::shop {
namespace {

std::string Text(const Kestrum::NodeRef& node) { return node.ToText().value_or(""); }

} // namespace

std::vector<ExchangeHistoryEntry> ExchangeHistoryEntry::FromReply(const Kestrum::NodeRef& reply) {
    std::vector<ExchangeHistoryEntry> entries;
    const Kestrum::NodeRef data = reply["data"];
    const int count = std::min(data->Count(), static_cast<int>(MaxEntries));
    for (int i = 0; i < count; ++i) {
        const Kestrum::NodeRef item = data[i];
        const auto price = NumberOf<std::int64_t>(item["Price"]);
        const auto status = NumberOf<std::int32_t>(item["Status"]);
        const auto transId = NumberOf<std::int64_t>(item["TransId"]);
        if (!price || !status || !transId) {
            continue;
        }
        Item parsed = SplitItemId(Text(item["ItemId"]));
        entries.push_back({.time = Text(item["TimeCashout"]),
                           .telco = std::move(parsed.telco),
                           .prize = parsed.prize,
                           .status = *status,
                           .pin = Text(item["NumberCard"]),
                           .seri = Text(item["Seri"]),
                           .price = *price,
                           .transId = *transId});
    }
    return entries;
}

ExchangeHistoryEntry::Item ExchangeHistoryEntry::SplitItemId(std::string_view itemId) {
    const std::size_t blank = itemId.find(' ');
    if (blank == std::string_view::npos || itemId.find(' ', blank + 1) != std::string_view::npos) {
        return {};
    }
    Item item{.telco = std::string(itemId.substr(0, blank)), .prize = 0};
    const std::string_view amount = itemId.substr(blank + 1);
    std::int64_t prize = 0;
    const auto [end, error] = std::from_chars(amount.data(), amount.data() + amount.size(), prize);
    if (error == std::errc() && end == amount.data() + amount.size()) {
        item.prize = prize;
    }
    return item;
}

} // namespace shell::shop
