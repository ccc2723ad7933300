/*
 * Keeps a player's feedback text after counting the rows already stored for that player and day.
 */
#include "server/community/Feedback.hpp"

namespace server::community {

bool Feedback::Add(accounts::AccountStore::Transaction& transaction, std::int64_t userId, std::int64_t day,
                   std::int32_t perDay, std::string_view content, std::int64_t nowMs) {
    auto& connection = transaction.Connection();
    auto count = connection.Prepare("SELECT COUNT(*) FROM feedback WHERE userId = ?1 AND day = ?2");
    count.Bind(1, userId).Bind(2, day);
    // With perDay 10, the tenth text finds 9 rows and is kept, and the eleventh finds 10 and is
    // refused before anything is written.
    if (count.Step() && count.ColumnInt(0) >= perDay) {
        return false;
    }
    connection.Prepare("INSERT INTO feedback (userId, day, content, createdMs) VALUES (?1, ?2, ?3, ?4)")
        .Bind(1, userId)
        .Bind(2, day)
        .Bind(3, content)
        .Bind(4, nowMs)
        .Run();
    return true;
}

} // namespace server::community
