#pragma once

#include "server/accounts/AccountStore.hpp"
#include "server/items/ItemStore.hpp"
#include "server/lobby/JackpotBook.hpp"
#include "server/routing/ClientDirectory.hpp"
#include "server/routing/Service.hpp"
#include "server/tables/BalanceWriter.hpp"
#include "server/tables/DuelTable.hpp"
#include "server/tables/InvitePacer.hpp"
#include "server/tables/JackpotFeed.hpp"
#include "server/tables/Table.hpp"
#include "server/tables/TableSettings.hpp"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace server::tables {

// The fish tables of one server, open tables and duels: the table routes, the tables' worlds
// stepped from the main loop, the balances of the players at them and the duels' money.
//
// Routes: "play" (anyone: it signs the connection in with the session token, then seats the
// player at an open table of the room with a free seat, or a new one; with "solo" 1 at a duel
// of the room waiting for its second player, or a new one, or back at the account's running
// duel), "state", "quit", "chat", "useBombItem", "soloInvite" (signed-in requests) and the
// "shoot" notification. A connection holds at most one seat, and an account one seat in the
// whole server: a "play" of an account seated elsewhere sends the older seat away first, its
// balance written. Handlers act on the connection's own seat only, never on a player a body
// names. Tables with nobody at them are dropped at the next tick (a running duel only once it
// has ended). See server/README.md for the replies, pushes and rules.
//
// The stores, the book, the directory and the configuration node must outlive the service.
// Main loop thread.
class TableService final : public routing::Service {
public:
    // `config` is the "play" reply's "config" (Config::ToJson() of the server's start);
    // `clients` are the connections duel invitations go to. Throws std::invalid_argument for
    // a server number that is not above 0.
    TableService(accounts::AccountStore& store, items::ItemStore& items, lobby::JackpotBook& jackpots,
                 routing::ClientDirectory& clients, Kestrum::NodeRef config, TableSettings settings);

    void AddRoutes(routing::RouteTable& routes) override;
    // The connection's player leaves its table (reason Disconnect), its balance written.
    void OnClientRemoved(const routing::ClientSession& client) override;
    // Steps every table and moves the duels on, writes what the seated players' play changed
    // (shots since the last tick included) in one transaction for all tables, drops empty
    // tables. A table whose step fails sends its players away (a duel is called off first)
    // and goes.
    void Tick(std::int64_t nowMs) override;
    // Calls off every duel under way, each stake given back: for a server that stops.
    void CallOffDuels();

    // Open tables and duels.
    [[nodiscard]] std::size_t TableCount() const { return tables_.size() + duels_.size(); }
    // The table the client is seated at (an open table or a duel's), or null.
    [[nodiscard]] Table* SeatedTable(const net::ClientId& client);
    // The duel the client is seated at, or null.
    [[nodiscard]] DuelTable* SeatedDuel(const net::ClientId& client);
    // Whether the tables own the account's balance: it sits at a table (whose world holds
    // the live balance, written back as changes), its stake is in a duel not yet decided
    // (seated or away from it), or a leave's write or a duel's credit is still owed after one
    // more try. Other balance changes (the shop) wait until this is false.
    [[nodiscard]] bool HoldsBalance(std::int64_t userId);

private:
    [[nodiscard]] Kestrum::NodeRef Play(routing::ClientSession& client, const Kestrum::NodeRef& data);
    [[nodiscard]] Kestrum::NodeRef State(const routing::ClientSession& client);
    [[nodiscard]] Kestrum::NodeRef Quit(const routing::ClientSession& client);
    [[nodiscard]] Kestrum::NodeRef Chat(const routing::ClientSession& client, const Kestrum::NodeRef& data);
    [[nodiscard]] Kestrum::NodeRef UseBomb(const routing::ClientSession& client, const Kestrum::NodeRef& data);
    [[nodiscard]] Kestrum::NodeRef SoloInvite(const routing::ClientSession& client);
    void Shoot(const routing::ClientSession& client, const Kestrum::NodeRef& data);

    // Sends away the account's seat on another connection, if any, once its balance is
    // written; false (the seat stays) when the store does not take it.
    [[nodiscard]] bool TakeOverSeat(std::int64_t userId);
    // Tables are kept by a key of the service's own: a world's id comes from a counter the
    // whole process shares. Keys grow, so the oldest table comes first.
    using TableKey = std::uint64_t;

    // The key of an open table of the room on that network with a free seat, or of a new one.
    [[nodiscard]] TableKey OpenTable(std::int32_t room, net::NetworkServer& network);
    // Seats the account at a duel (TableServiceDuels.cpp): its own running duel on that
    // network, a duel of the room waiting for its second player, or a new one.
    [[nodiscard]] Kestrum::NodeRef PlayDuel(routing::ClientSession& client, const accounts::Account& account,
                                            std::int32_t room);
    // The key of the duel the account may sit at, or nothing when the room has no duels.
    [[nodiscard]] std::optional<TableKey> DuelFor(std::int64_t userId, std::int32_t room, net::NetworkServer& network);
    void StepTables(std::int64_t nowMs);
    void TickDuels(std::int64_t nowMs);
    void WriteBalances(std::int64_t nowMs);
    void DropEmptyTables();

    accounts::AccountStore& store_;
    items::ItemStore& items_;
    routing::ClientDirectory& clients_;
    Kestrum::NodeRef config_;
    TableSettings settings_;
    BalanceWriter balances_;
    JackpotFeed jackpots_;
    InvitePacer invites_;
    std::map<TableKey, std::unique_ptr<Table>> tables_;
    // Keys shared with the open tables.
    std::map<TableKey, std::unique_ptr<DuelTable>> duels_;
    TableKey nextKey_ = 0;
    // Where each seated connection sits; checked against the table's seats on use (a table
    // also seats players off by itself, for idle time).
    std::unordered_map<net::ClientId, TableKey> tableOfClient_;
    std::vector<BalanceWriter::SeatWrite> stepWrites_; // kept for its room
};

} // namespace server::tables
