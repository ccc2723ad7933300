#pragma once

#include "server/accounts/AccountHandlers.hpp"
#include "server/lobby/JackpotBook.hpp"
#include "server/routing/ClientDirectory.hpp"
#include "server/routing/Service.hpp"

#include <cstdint>
#include <string_view>

namespace server::lobby {

struct LobbySettings {
    // The port "bestServer" sends players to.
    std::uint16_t tablePort = 0;
    // The jackpot push goes out at most this often, and only after a counter changed.
    std::int64_t jackpotPushIntervalMs = 1000;
};

// The routes every port serves: sign-in and profile through the account handlers, the table
// port ("bestServer"), the server clock ("ping") and the fish-room jackpots ("getJackpot",
// and the "OnUpdateJackpot" push to every signed-in client when they change). Logs one line
// per sign-in (client id and user id). The handlers, book and directory must outlive it.
class LobbyService final : public routing::Service {
public:
    LobbyService(accounts::AccountHandlers& accounts, JackpotBook& jackpots, routing::ClientDirectory& clients,
                 LobbySettings settings);

    void AddRoutes(routing::RouteTable& routes) override;
    void Tick(std::int64_t nowMs) override;

private:
    using AccountRoute = Kestrum::NodeRef (accounts::AccountHandlers::*)(const Kestrum::NodeRef&,
                                                                         accounts::AccountConnection&);

    [[nodiscard]] routing::RouteTable::RequestHandler SignInRoute(AccountRoute route, std::string_view name);
    [[nodiscard]] routing::RouteTable::RequestHandler ProfileRoute(AccountRoute route);
    [[nodiscard]] Kestrum::NodeRef SignIn(routing::ClientSession& client, const Kestrum::NodeRef& data,
                                          AccountRoute route, std::string_view name);
    [[nodiscard]] Kestrum::NodeRef BestServer(const Kestrum::NodeRef& data) const;
    [[nodiscard]] Kestrum::NodeRef Jackpots() const;

    accounts::AccountHandlers& accounts_;
    JackpotBook& jackpots_;
    routing::ClientDirectory& clients_;
    LobbySettings settings_;
    std::uint64_t pushedVersion_;
    std::int64_t lastPushMs_ = 0;
};

} // namespace server::lobby
