#pragma once

#include "server/accounts/AccountStore.hpp"
#include "server/community/Calendar.hpp"
#include "server/community/CommunitySettings.hpp"
#include "server/routing/Service.hpp"

namespace server::community {

// The mailbox's routes, all for a signed-in connection and its own account: "getAnnouncement"
// (the announcements for everybody and for the player, with the player's read marks),
// "readAnnouncement" and "delAnnouncement" (by "Id", marks kept per player, so a broadcast
// read or deleted by one player stays new for the others) and "feedback" (kept for the
// operators). The store, calendar and settings must outlive the service. Main loop thread.
class MailboxService final : public routing::Service {
public:
    MailboxService(accounts::AccountStore& store, const Calendar& calendar, const CommunitySettings& settings);

    void AddRoutes(routing::RouteTable& routes) override;

private:
    [[nodiscard]] Kestrum::NodeRef List(std::int64_t userId);
    [[nodiscard]] Kestrum::NodeRef Mark(std::int64_t userId, const Kestrum::NodeRef& data, bool deleted);
    [[nodiscard]] Kestrum::NodeRef SendFeedback(std::int64_t userId, const Kestrum::NodeRef& data);

    accounts::AccountStore& store_;
    const Calendar& calendar_;
    const CommunitySettings& settings_;
};

} // namespace server::community
