#pragma once

#include "server/accounts/AccountHandlers.hpp"
#include "server/lobby/JackpotBook.hpp"
#include "server/routing/ClientDirectory.hpp"
#include "server/routing/Service.hpp"

#include <cstdint>
#include <string_view>
#include <unordered_set>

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
//
// "login", "register" and "changePassword" are answered once their password work is done on
// the handlers' worker pool; meanwhile a connection's further requests of the three (and
// "quickLogin") are refused with errors::Busy, so one connection has one password in the
// pool at a time. A sign-in that finds its connection signed in when it completes (through
// "play" meanwhile) is refused as one asked for on a signed-in connection.
class LobbyService final : public routing::Service {
public:
    LobbyService(accounts::AccountHandlers& accounts, JackpotBook& jackpots, routing::ClientDirectory& clients,
                 LobbySettings settings);

    void AddRoutes(routing::RouteTable& routes) override;
    void Tick(std::int64_t nowMs) override;

private:
    using AccountRoute = Kestrum::NodeRef (accounts::AccountHandlers::*)(const Kestrum::NodeRef&,
                                                                         accounts::AccountConnection&);
    using SignInRoute = void (accounts::AccountHandlers::*)(const Kestrum::NodeRef&,
                                                            accounts::AccountHandlers::SignInDone);

    [[nodiscard]] routing::RouteTable::DeferredHandler SignInHandler(SignInRoute route, std::string_view name);
    [[nodiscard]] routing::RouteTable::RequestHandler ProfileRoute(AccountRoute route);
    void SignIn(routing::ClientSession& client, const Kestrum::NodeRef& data, SignInRoute route, std::string_view name,
                const routing::PendingReply& reply);
    void FinishSignIn(const net::ClientId& client, std::string_view name, accounts::SignInAttempt attempt,
                      const routing::PendingReply& reply);
    void ChangePassword(const routing::ClientSession& client, const Kestrum::NodeRef& data,
                        const routing::PendingReply& reply);
    // Whether the client may start password work now; when so, it is marked busy until Done.
    [[nodiscard]] bool TryStartPasswordWork(const routing::ClientSession& client, std::string_view name,
                                            const routing::PendingReply& reply);
    [[nodiscard]] Kestrum::NodeRef BestServer(const Kestrum::NodeRef& data) const;
    [[nodiscard]] Kestrum::NodeRef Jackpots() const;

    accounts::AccountHandlers& accounts_;
    JackpotBook& jackpots_;
    routing::ClientDirectory& clients_;
    LobbySettings settings_;
    std::uint64_t pushedVersion_;
    std::int64_t lastPushMs_ = 0;
    // Connections whose password work is in the pool.
    std::unordered_set<net::ClientId> passwordWork_;
};

} // namespace server::lobby
