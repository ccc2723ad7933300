#pragma once

#include "server/accounts/AccountStore.hpp"
#include "server/shop/Telco.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace server::shop {

// The "Status" of an exchange in its history, as the client names them.
enum class ExchangeStatus : std::int32_t {
    Pending = 0,   // the coins are held; the player may cancel
    Done = 1,      // the card was given: its serial and number are in the history
    Refunded = 2,  // cancelled, the coins returned
    Cancelled = 3, // cancelled by an operator, who settles the coins
};

struct ExchangeHold {
    accounts::BalanceStatus status = accounts::BalanceStatus::Invalid; // Ok: held
    std::int64_t id = 0;                                               // the exchange ("TransId"), when held
    std::int64_t balance = 0;                                          // after the hold, when held
};

enum class ExchangeCancelStatus {
    Refunded,
    Refused,       // no pending exchange of the account with that id and price
    CreditRefused, // the balance would overflow: nothing changed
};

struct ExchangeCancel {
    ExchangeCancelStatus status = ExchangeCancelStatus::Refused;
    std::int64_t balance = 0; // after the refund, when Refunded
};

// One exchange of the history, newest first.
struct ExchangeRow {
    std::int64_t id = 0;
    std::int64_t createdMs = 0;
    std::string telco;
    std::int64_t amount = 0; // the card's face value, VND
    std::int64_t price = 0;  // coins held or paid
    ExchangeStatus status = ExchangeStatus::Pending;
    std::string serial;     // the card given, when Done
    std::string cardNumber; // the card given, when Done
};

// The exchanges of coins for cards in the shop's table `exchanges`. An exchange takes its
// price from the balance when it is made (never below zero) and keeps it pending until the
// card is given (Complete) or the player cancels, which returns it once: each change of status
// and its balance change are one transaction. The cards given are the players' and are never
// logged. Failures throw sqlite::SqliteError. Thread-safe as the store is.
class ExchangeBook {
public:
    explicit ExchangeBook(accounts::AccountStore& store) : store_(store) {}

    // Holds `price` coins (above 0) for a card of the telco and amount; Insufficient when the
    // balance does not cover it.
    [[nodiscard]] ExchangeHold Hold(std::int64_t userId, Telco telco, std::int64_t amount, std::int64_t price,
                                    std::int64_t nowMs);
    // Returns the price of the account's pending exchange `id`, when `price` is its price.
    [[nodiscard]] ExchangeCancel Cancel(std::int64_t userId, std::int64_t id, std::int64_t price, std::int64_t nowMs);
    // Gives a pending exchange its card (the operator's side); false when `id` is no pending
    // exchange.
    [[nodiscard]] bool Complete(std::int64_t id, std::string_view serial, std::string_view cardNumber,
                                std::int64_t nowMs);
    // The account's latest exchanges, at most `limit`.
    [[nodiscard]] std::vector<ExchangeRow> History(std::int64_t userId, std::size_t limit);

private:
    accounts::AccountStore& store_;
};

} // namespace server::shop
