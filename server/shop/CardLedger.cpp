/*
 * Keeps a card top-up as a row that starts pending and is closed once. Open inserts the row and
 * hands out its id, the caller submits the card, and Settle takes that id back with the outcome,
 * moving the row on and crediting the coins together. Both write in a transaction of the store,
 * and a return before Commit leaves the tables as they were.
 */
#include "server/shop/CardLedger.hpp"

#include "server/sqlite/SqliteError.hpp"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace server::shop {

using accounts::BalanceResult;
using accounts::BalanceStatus;

namespace {

// SHA-256 of the telco, the serial and the number, each ended by a zero byte so that no two
// cards give the same input.
[[nodiscard]] std::vector<unsigned char> DigestOf(const ScratchCard& card) {
    std::string input;
    for (const std::string_view part :
         {TelcoName(card.telco), std::string_view(card.serial), std::string_view(card.number)}) {
        input.append(part);
        // Without the separator, serial "12" with number "3" and serial "1" with number "23" would
        // both add "123".
        input.push_back('\0');
    }
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(input.data(), input.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("card digest failed");
    }
    // The buffer has room for the largest digest OpenSSL makes; SHA-256 fills 32 bytes, and the
    // unused rest is cut off.
    return {digest.begin(), digest.begin() + length};
}

} // namespace

std::optional<std::int64_t> CardLedger::Open(std::int64_t userId, const ScratchCard& card, std::int64_t nowMs) {
    const auto digest = DigestOf(card);
    auto transaction = store_.Begin();
    try {
        transaction.Connection()
            .Prepare(
                "INSERT INTO cardTopUps (userId, telco, amount, status, cardDigest, createdMs) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
            .Bind(1, userId)
            .Bind(2, TelcoName(card.telco))
            .Bind(3, card.amount)
            .Bind(4, static_cast<std::int64_t>(CardTopUpStatus::Pending))
            .Bind(5, digest)
            .Bind(6, nowMs)
            .Run();
    } catch (const sqlite::SqliteError& error) {
        // The insert itself detects a repeat, so there is no earlier lookup that another request
        // could slip past. The amount is not in the digest: the same card sent with another amount
        // is still a repeat.
        if (error.IsUniqueViolation()) {
            return std::nullopt;
        }
        throw;
    }
    const std::int64_t id = transaction.Connection().LastInsertId();
    transaction.Commit();
    return id;
}

CardSettlement CardLedger::Settle(std::int64_t topUpId, std::int64_t userId, CardOutcome outcome, std::int64_t coins,
                                  std::int64_t nowMs) {
    // An undecided card writes nothing and still reports Ok, with balance 0; its row can be
    // settled later.
    if (outcome == CardOutcome::Pending) {
        return {.status = BalanceStatus::Ok};
    }
    const bool succeeded = outcome == CardOutcome::Succeeded;
    auto transaction = store_.Begin();
    // The pending test sits in the update itself, so a second Settle of the same id matches no row
    // and cannot credit again.
    auto update = transaction.Connection().Prepare(
        "UPDATE cardTopUps SET status = ?1, coins = ?2, settledMs = ?3 "
        "WHERE id = ?4 AND userId = ?5 AND status = ?6 RETURNING amount");
    update.Bind(1, static_cast<std::int64_t>(succeeded ? CardTopUpStatus::Succeeded : CardTopUpStatus::Failed))
        .Bind(2, succeeded ? coins : 0)
        .Bind(3, nowMs)
        .Bind(4, topUpId)
        .Bind(5, userId)
        .Bind(6, static_cast<std::int64_t>(CardTopUpStatus::Pending));
    if (!update.Step()) {
        return {.status = BalanceStatus::Invalid}; // not this account's pending top-up
    }
    const std::int64_t amount = update.ColumnInt(0);
    update.Run();
    CardSettlement settled{.status = BalanceStatus::Ok};
    if (succeeded) {
        const BalanceResult credit = transaction.Credit(userId, coins);
        if (!credit.Ok()) {
            return {.status = credit.status};
        }
        // The total grows by the card's amount as stored by Open, not by the coins credited.
        static_cast<void>(transaction.AddCardIn(userId, amount));
        settled.balance = credit.balance;
    }
    transaction.Commit();
    return settled;
}

std::vector<CardTopUpRow> CardLedger::History(std::int64_t userId, std::size_t limit) {
    auto transaction = store_.Begin();
    // Ordering by id keeps rows with the same createdMs in a fixed order.
    auto select = transaction.Connection().Prepare(
        "SELECT createdMs, telco, amount, status FROM cardTopUps WHERE userId = ?1 ORDER BY id DESC LIMIT ?2");
    select.Bind(1, userId).Bind(2, static_cast<std::int64_t>(limit));
    std::vector<CardTopUpRow> rows;
    while (select.Step()) {
        rows.push_back({.createdMs = select.ColumnInt(0),
                        .telco = select.ColumnText(1),
                        .amount = select.ColumnInt(2),
                        .status = static_cast<CardTopUpStatus>(select.ColumnInt(3))});
    }
    return rows;
}

} // namespace server::shop
