#pragma once

#include "messaging/json/JSONNode.hpp"
#include "server/accounts/AccountHandlers.hpp"
#include "server/accounts/AccountStore.hpp"
#include "server/accounts/WorkerPool.hpp"
#include "server/cardrooms/CardRoomService.hpp"
#include "server/community/Community.hpp"
#include "server/game/GameServerSettings.hpp"
#include "server/http/StaticFileServer.hpp"
#include "server/items/ItemStore.hpp"
#include "server/lobby/JackpotBook.hpp"
#include "server/lobby/LobbyService.hpp"
#include "server/net/LiteNetServer.hpp"
#include "server/routing/ClientDirectory.hpp"
#include "server/routing/Router.hpp"
#include "server/shop/ShopService.hpp"
#include "server/shop/TestCardProcessor.hpp"
#include "server/tables/TableService.hpp"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace server::game {

// The local game server: one account store with the accounts' items, the lobby port, the
// table port and the duel port (the lobby port unless settings.duelPort gives one of its own),
// each with its router. Every port serves the lobby's, the shop's (ShopService), the
// community's and the card rooms' routes; the table port and the duel port also serve the
// tables (TableService: open tables and duels), whose worlds Poll steps. The client has one
// connection, on the table or duel port while it sits at a table; the shop leaves alone the
// balances the tables hold (a duel's stake included).
// With a bundles folder set, an HTTP port serves the scene bundles on threads of its own.
//
// Everything runs on the thread that calls Poll or Run, but for the reliable-UDP layer's
// threads (which decode frames) and the password workers (which hash and verify passwords and
// hand the results back to Poll). The game configuration (Config) is process-wide: the server
// reads it at construction ("config" of the sign-in replies is the configuration of that
// moment).
class GameServer {
public:
    // Opens the database and binds every port. Throws std::runtime_error (database, ports)
    // or std::invalid_argument (bind address, equal ports).
    explicit GameServer(GameServerSettings settings);
    // Stop.
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    [[nodiscard]] std::uint16_t LobbyPort() const { return lobbyNet_.Port(); }
    [[nodiscard]] std::uint16_t TablePort() const { return tableNet_.Port(); }
    [[nodiscard]] std::uint16_t DuelPort() const { return duelNet_ != nullptr ? duelNet_->Port() : LobbyPort(); }
    // 0 when no bundles folder is set.
    [[nodiscard]] std::uint16_t HttpPort() const { return http_ != nullptr ? http_->Port() : 0; }

    // One pass: delivers what arrived on every port and the password work that is done, then
    // ticks the services (the tables step and write their balances).
    void Poll();
    // Polls every pollInterval until stopRequested is set (a signal handler may set it), then
    // stops.
    void Run(const std::atomic<bool>& stopRequested);
    // Ends every connection (the services are told, the peers get disconnect messages),
    // closes every port and calls off the duels under way (their stakes given back).
    // Idempotent.
    void Stop();

    [[nodiscard]] accounts::AccountStore& Accounts() { return store_; }
    [[nodiscard]] items::ItemStore& Items() { return items_; }
    [[nodiscard]] lobby::JackpotBook& Jackpots() { return jackpots_; }
    [[nodiscard]] const routing::ClientDirectory& Clients() const { return clients_; }
    [[nodiscard]] tables::TableService& Tables() { return tables_; }
    // The longest time between the starts of two passes (two steps of the tables) so far,
    // measured by the pass itself: what a stall of the main loop costs the tables.
    [[nodiscard]] std::chrono::steady_clock::duration LongestPassGap() const { return longestPassGap_; }
    [[nodiscard]] shop::ShopService& Shop() { return shop_; }

private:
    using Services = std::vector<std::reference_wrapper<routing::Service>>;

    // The services every port serves besides its own.
    [[nodiscard]] Services WithSharedServices(Services own);

    GameServerSettings settings_;
    accounts::AccountStore store_;
    items::ItemStore items_;
    // Stopped before the store goes: its work uses the store.
    accounts::WorkerPool passwordWorkers_;
    community::Community community_;
    cardrooms::CardRoomService cardRooms_;
    // Built once: every sign-in reply shares them.
    Kestrum::NodeRef meta_;
    Kestrum::NodeRef config_;
    accounts::AccountHandlers accountHandlers_;
    net::LiteNetServer lobbyNet_;
    net::LiteNetServer tableNet_;
    // Null when the lobby port serves the duels.
    std::unique_ptr<net::LiteNetServer> duelNet_;
    routing::ClientDirectory clients_;
    lobby::JackpotBook jackpots_;
    lobby::LobbyService lobby_;
    tables::TableService tables_;
    // This server has no telco gateway: only test cards top up.
    shop::TestCardProcessor cards_;
    shop::ShopService shop_;
    routing::Router lobbyRouter_;
    routing::Router tableRouter_;
    std::unique_ptr<routing::Router> duelRouter_;
    std::optional<std::chrono::steady_clock::time_point> lastPass_;
    std::chrono::steady_clock::duration longestPassGap_{};
    std::unique_ptr<http::StaticFileServer> http_;
    bool stopped_ = false;
};

} // namespace server::game
