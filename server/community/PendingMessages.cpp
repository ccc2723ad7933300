/*
 * Stores messages for a player as finished JSON text and hands them out in batches, deleting each
 * batch in the caller's transaction. If that transaction is not committed, the messages stay for
 * the next fetch.
 */
#include "server/community/PendingMessages.hpp"

#include "messaging/json/JSONObject.hpp"

namespace server::community {

void PendingMessages::Add(accounts::AccountStore::Transaction& transaction, std::int64_t userId,
                          PendingMessageType type, const Kestrum::NodeRef& data, std::int64_t nowMs) {
    auto message = Kestrum::JSONObject::Make();
    message->Add("type", static_cast<std::int32_t>(type));
    message->Add("data", data);
    transaction.Connection()
        .Prepare("INSERT INTO pendingMessages (userId, message, createdMs) VALUES (?1, ?2, ?3)")
        .Bind(1, userId)
        .Bind(2, Kestrum::NodeRef(message).ToString())
        .Bind(3, nowMs)
        .Run();
}

std::vector<std::string> PendingMessages::Take(accounts::AccountStore::Transaction& transaction, std::int64_t userId) {
    auto& connection = transaction.Connection();
    auto select = connection.Prepare("SELECT id, message FROM pendingMessages WHERE userId = ?1 ORDER BY id LIMIT ?2");
    select.Bind(1, userId).Bind(2, PerFetch);
    std::vector<std::string> messages;
    // Stays 0 when no message waits, and the DELETE below then finds nothing to remove.
    std::int64_t lastId = 0;
    while (select.Step()) {
        lastId = select.ColumnInt(0);
        messages.push_back(select.ColumnText(1));
    }
    // The rows were read in rising id order, so this bound covers just the ones read: with 25
    // waiting, 20 are returned and removed and 5 stay.
    connection.Prepare("DELETE FROM pendingMessages WHERE userId = ?1 AND id <= ?2")
        .Bind(1, userId)
        .Bind(2, lastId)
        .Run();
    return messages;
}

} // namespace server::community
