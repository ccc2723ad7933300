#pragma once

#include "messaging/json/JSONNode.hpp"
#include "shell/session/DateTimeText.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace shell::shop {

// One top-up of the recharge history: a scratch card, a gift code or a store purchase.
class RechargeHistory final {
public:
    // Rows read from each list of a reply, at most.
    static constexpr std::size_t MaxPerList = 100;

    RechargeHistory(std::string time, std::string type, std::int64_t prize, std::string status);

    // The records of a "chargingHistory" reply: its "cardsIn" (coins = CashInRate x
    // "card_amount", status words by "status"), then "giftCode" ("GiftCode", a line break and
    // the code), then "iap" ("IAP"); then newest first to the minute, records of one minute
    // keeping that order, records whose time does not read last. Server data: a record whose
    // numbers do not read is left out.
    [[nodiscard]] static std::vector<RechargeHistory> FromReply(const Kestrum::NodeRef& reply);

    // "yyyy-MM-dd HH:mm"; the server's text as it came when it does not read as a date.
    [[nodiscard]] std::string GetTime() const;
    [[nodiscard]] const std::string& GetType() const { return type_; }
    [[nodiscard]] std::int64_t GetPrize() const { return prize_; }
    [[nodiscard]] const std::string& GetStatus() const { return status_; }

private:
    std::string time_;
    std::string type_;
    std::int64_t prize_ = 0;
    std::string status_;
    std::optional<shell::session::LocalDateTime> when_;
};

} // namespace shell::shop
