#pragma once

#include "server/accounts/AccountStore.hpp"
#include "server/community/Calendar.hpp"
#include "server/community/CommunitySettings.hpp"
#include "server/routing/Service.hpp"

namespace server::community {

// The lobby home's routes: "getPendingMessages" (signed in: the messages kept for the player,
// each given out once), "getEvents" (the running events with their banner addresses),
// "getMessages" (the tables' recent big wins), "SL1" (a slot game's jackpot counters) and
// "checkVersion". The last four are open to any connection: the lobby asks for the slot
// jackpots before anybody signs in, and the answers are public. The store, calendar and
// settings must outlive the service. Main loop thread.
class LobbyHomeService final : public routing::Service {
public:
    // The most big wins "getMessages" lists.
    static constexpr std::int64_t TickerEntries = 20;
    // The longest game name "SL1" takes.
    static constexpr std::size_t MaxGameNameBytes = 64;

    LobbyHomeService(accounts::AccountStore& store, const Calendar& calendar, const CommunitySettings& settings);

    void AddRoutes(routing::RouteTable& routes) override;

private:
    [[nodiscard]] Kestrum::NodeRef TakePendingMessages(std::int64_t userId);
    [[nodiscard]] Kestrum::NodeRef ListEvents();
    [[nodiscard]] Kestrum::NodeRef ListBigWins();
    [[nodiscard]] Kestrum::NodeRef SlotCounters(const Kestrum::NodeRef& data);
    [[nodiscard]] Kestrum::NodeRef CheckVersion(const Kestrum::NodeRef& data) const;

    accounts::AccountStore& store_;
    const Calendar& calendar_;
    const CommunitySettings& settings_;
};

} // namespace server::community
