#pragma once

#include "server/accounts/AccountStore.hpp"
#include "server/shop/CardProcessor.hpp"
#include "server/shop/ScratchCard.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server::shop {

// The "status" of a top-up in the recharge history, as the client names them.
enum class CardTopUpStatus : std::int32_t { Succeeded = 1, Failed = 2, Pending = 100 };

// One top-up of the recharge history, newest first.
struct CardTopUpRow {
    std::int64_t createdMs = 0;
    std::string telco;
    std::int64_t amount = 0;
    CardTopUpStatus status = CardTopUpStatus::Pending;
};

struct CardSettlement {
    accounts::BalanceStatus status = accounts::BalanceStatus::Invalid; // Ok: written
    std::int64_t balance = 0;                                          // after the credit, when one was made
    [[nodiscard]] bool Ok() const { return status == accounts::BalanceStatus::Ok; }
};

// The scratch-card top-ups in the shop's table `cardTopUps`. A card is recorded before it goes
// to the processor and settled with the outcome after, so a card is never sent twice (by
// anyone) and a crash between the two leaves it pending for an operator. Only a digest of the
// card is kept. Failures throw sqlite::SqliteError. Thread-safe as the store is.
class CardLedger {
public:
    explicit CardLedger(accounts::AccountStore& store) : store_(store) {}

    // The new top-up's id, recorded as pending; nothing when the same card (telco, serial and
    // number) was recorded before.
    [[nodiscard]] std::optional<std::int64_t> Open(std::int64_t userId, const ScratchCard& card, std::int64_t nowMs);
    // Writes the outcome of a pending top-up. A success credits `coins` and adds the card's
    // amount to the account's top-up total in the same transaction; when the credit is refused
    // (Overflow, NoAccount) nothing is written and the top-up stays pending.
    [[nodiscard]] CardSettlement Settle(std::int64_t topUpId, std::int64_t userId, CardOutcome outcome,
                                        std::int64_t coins, std::int64_t nowMs);
    // The account's latest top-ups, at most `limit`.
    [[nodiscard]] std::vector<CardTopUpRow> History(std::int64_t userId, std::size_t limit);

private:
    accounts::AccountStore& store_;
};

} // namespace server::shop
