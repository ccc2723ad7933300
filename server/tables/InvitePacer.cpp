/*
 * Keeps the time of each account's last accepted invitation and refuses another while that time is
 * recent.
 */
#include "server/tables/InvitePacer.hpp"

namespace server::tables {

InvitePacer::InvitePacer(std::int64_t intervalMs) : intervalMs_(intervalMs) {}

bool InvitePacer::TryTake(std::int64_t userId, std::int64_t nowMs) {
    const auto recent = [&](std::int64_t lastMs) { return nowMs >= lastMs && nowMs - lastMs < intervalMs_; };
    // Stale entries go first, so an entry still there means refusal. A refused try does not renew
    // its time.
    std::erase_if(lastMs_, [&](const auto& entry) { return !recent(entry.second); });
    if (lastMs_.contains(userId)) {
        return false;
    }
    lastMs_.emplace(userId, nowMs);
    return true;
}

} // namespace server::tables
