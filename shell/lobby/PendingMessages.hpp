#pragma once

#include "messaging/json/JSONNode.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace shell::lobby {

// The kinds of message the server kept for the player.
enum class MessageType : std::int32_t {
    Raw = 0,
    CashChangeByAdmin = 1,
    CashChangeByTopWeek = 2,
    CashChangeByTopMonth = 3,
    CashChangeByTopCashIn = 4
};

// The alert texts of the messages the server kept for the player ("getPendingMessages"):
// each item is the JSON text of {"type", "data"}. Amounts are written in full with the
// currency word and colour tags. Server data: an item that does not read is left out and
// logged, the others stay. Pure apart from the log.
class PendingMessages final {
public:
    PendingMessages() = delete;

    // The texts in the list's order.
    [[nodiscard]] static std::vector<std::string> Texts(const Kestrum::NodeRef& list);
    // One message object; throws Kestrum::JSONError when a member does not read.
    [[nodiscard]] static std::string Text(const Kestrum::NodeRef& message);
};

} // namespace shell::lobby
