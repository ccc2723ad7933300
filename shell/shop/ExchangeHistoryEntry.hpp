#pragma once

#include "messaging/json/JSONNode.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace shell::shop {

// One exchange of the exchange history, as a "cashOutHistory" reply lists it.
struct ExchangeHistoryEntry {
    // Rows read from a reply, at most.
    static constexpr std::size_t MaxEntries = 100;

    std::string time;
    // From "ItemId": the telco and the card amount.
    std::string telco;
    std::int64_t prize = 0;
    std::int32_t status = 0;
    // The card's number and serial once given (secrets of the player: shown, never logged).
    std::string pin;
    std::string seri;
    // The coins paid.
    std::int64_t price = 0;
    std::int64_t transId = 0;

    // The entries of the reply's "data", in the server's order. Server data: an entry whose
    // numbers do not read is left out.
    [[nodiscard]] static std::vector<ExchangeHistoryEntry> FromReply(const Kestrum::NodeRef& reply);

    struct Item {
        std::string telco;
        std::int64_t prize = 0;
    };
    // "viettel 100000" is viettel and 100000. A text that is not exactly two parts between
    // blanks is {"", 0}; a second part that is not a whole number gives the telco and 0.
    [[nodiscard]] static Item SplitItemId(std::string_view itemId);
};

} // namespace shell::shop
