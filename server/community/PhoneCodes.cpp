/*
 * Keeps the phone code last issued to each player, as a digest with its times and remaining tries.
 * These methods only store and load: whether a code has expired, has tries left or matches is for
 * the caller to decide.
 */
#include "server/community/PhoneCodes.hpp"

namespace server::community {

std::optional<PhoneCode> PhoneCodes::Of(accounts::AccountStore::Transaction& transaction, std::int64_t userId) {
    auto select = transaction.Connection().Prepare(
        "SELECT phone, codeDigest, sentMs, expiresMs, triesLeft FROM phoneCodes WHERE userId = ?1");
    select.Bind(1, userId);
    // No row means no code is outstanding. An expired or used-up code is still returned until it
    // is replaced or removed.
    if (!select.Step()) {
        return std::nullopt;
    }
    return PhoneCode{.phone = select.ColumnText(0),
                     .digest = select.ColumnBlob(1),
                     .sentMs = select.ColumnInt(2),
                     .expiresMs = select.ColumnInt(3),
                     .triesLeft = static_cast<std::int32_t>(select.ColumnInt(4))};
}

void PhoneCodes::Put(accounts::AccountStore::Transaction& transaction, std::int64_t userId, const PhoneCode& code) {
    // A player has one row at most, which the conflict clause relies on. A new code overwrites the
    // number, digest, times and tries together, so nothing of the earlier code remains valid.
    transaction.Connection()
        .Prepare(
            "INSERT INTO phoneCodes (userId, phone, codeDigest, sentMs, expiresMs, triesLeft) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT (userId) DO UPDATE SET phone = ?2, codeDigest = ?3, "
            "sentMs = ?4, expiresMs = ?5, triesLeft = ?6")
        .Bind(1, userId)
        .Bind(2, code.phone)
        .Bind(3, code.digest)
        .Bind(4, code.sentMs)
        .Bind(5, code.expiresMs)
        .Bind(6, std::int64_t{code.triesLeft})
        .Run();
}

void PhoneCodes::SetTriesLeft(accounts::AccountStore::Transaction& transaction, std::int64_t userId,
                              std::int32_t tries) {
    // Touches the tries alone and leaves the expiry as it was. Without a row for the player it
    // changes nothing.
    transaction.Connection()
        .Prepare("UPDATE phoneCodes SET triesLeft = ?2 WHERE userId = ?1")
        .Bind(1, userId)
        .Bind(2, std::int64_t{tries})
        .Run();
}

void PhoneCodes::Remove(accounts::AccountStore::Transaction& transaction, std::int64_t userId) {
    transaction.Connection().Prepare("DELETE FROM phoneCodes WHERE userId = ?1").Bind(1, userId).Run();
}

} // namespace server::community
