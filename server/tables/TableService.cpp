/*
 * Answers the table requests of client connections and drives open tables and duels from a
 * periodic tick. A request finds its seat through a map from connection to table key, which is
 * cleaned lazily when the table or seat behind it has gone. Sitting down signs the connection in,
 * takes the account off any older seat and settles what it is owed before the stored balance is
 * read. Each tick steps the worlds first, then writes balances, then drops finished tables.
 */
#include "server/tables/TableService.hpp"

#include "server/accounts/Replies.hpp"
#include "server/accounts/RequestFields.hpp"
#include "server/lobby/SessionSignIn.hpp"
#include "server/routing/RouterErrors.hpp"
#include "server/tables/ChatLine.hpp"
#include "server/tables/Shot.hpp"
#include "server/tables/TableErrors.hpp"
#include "server/tables/TablesLog.hpp"
#include "world/Config.hpp"
#include "world/TimeUtil.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace server::tables {

using accounts::Replies;
using accounts::RequestFields;
using Kestrum::NodeRef;
using lobby::SessionSignIn;
using lobby::SessionSignInStatus;
using routing::Access;
using routing::ClientSession;
using RozIz::Libs::Config;

namespace {

// Runs while settings_ is being initialised, so a server number of 0 or less makes the service's
// constructor throw.
[[nodiscard]] TableSettings Checked(TableSettings settings) {
    if (settings.serverId <= 0) {
        throw std::invalid_argument("a table server number must be above 0");
    }
    return settings;
}

// Compares in 64 bits, before Play narrows the index to 32: an index of 4294967296 is refused
// here, where narrowing first would have turned it into room 0.
[[nodiscard]] bool IsRoom(std::int64_t index) {
    return index >= 0 && index < static_cast<std::int64_t>(Config::TableStartingBlinds.size());
}

} // namespace

// The balance writer and the invitations read settings_, not the parameter, which has been moved
// from by then. Members are initialised in declaration order, so settings_ has to be declared
// ahead of both.
TableService::TableService(accounts::AccountStore& store, items::ItemStore& items, lobby::JackpotBook& jackpots,
                           routing::ClientDirectory& clients, NodeRef config, TableSettings settings)
    : store_(store),
      items_(items),
      clients_(clients),
      config_(std::move(config)),
      settings_(Checked(std::move(settings))),
      balances_(store, settings_.writeRetryIntervalMs),
      jackpots_(jackpots),
      invites_(settings_.inviteIntervalMs) {}

// The handlers capture this, so the service must live as long as the routes can be called. "play"
// is open to anyone because it does the sign-in itself; "shoot" is a notification, so its handler
// returns no reply.
void TableService::AddRoutes(routing::RouteTable& routes) {
    routes.AddRequest("play", Access::Anyone,
                      [this](ClientSession& client, const NodeRef& data) { return Play(client, data); });
    routes.AddRequest("state", Access::SignedIn,
                      [this](ClientSession& client, const NodeRef&) { return State(client); });
    routes.AddRequest("quit", Access::SignedIn, [this](ClientSession& client, const NodeRef&) { return Quit(client); });
    routes.AddRequest("chat", Access::SignedIn,
                      [this](ClientSession& client, const NodeRef& data) { return Chat(client, data); });
    routes.AddRequest("useBombItem", Access::SignedIn,
                      [this](ClientSession& client, const NodeRef& data) { return UseBomb(client, data); });
    routes.AddRequest("soloInvite", Access::SignedIn,
                      [this](ClientSession& client, const NodeRef&) { return SoloInvite(client); });
    routes.AddNotification("shoot", Access::SignedIn,
                           [this](ClientSession& client, const NodeRef& data) { Shoot(client, data); });
}

// Open tables and duels share one key space: the key is tried among the open tables first, then
// among the duels. Null means no seat, and a mapping that led nowhere is removed on the way, so
// callers may leave stale entries behind.
Table* TableService::SeatedTable(const net::ClientId& client) {
    const auto mapped = tableOfClient_.find(client);
    if (mapped == tableOfClient_.end()) {
        return nullptr;
    }
    Table* table = nullptr;
    if (const auto open = tables_.find(mapped->second); open != tables_.end()) {
        table = open->second.get();
    } else if (const auto duel = duels_.find(mapped->second); duel != duels_.end()) {
        table = &duel->second->Seats();
    }
    if (table == nullptr || table->SeatOf(client) == nullptr) {
        tableOfClient_.erase(mapped); // seated off by the table (idle), or the table is gone
        return nullptr;
    }
    return table;
}

DuelTable* TableService::SeatedDuel(const net::ClientId& client) {
    if (SeatedTable(client) == nullptr) {
        return nullptr;
    }
    // The lookup above has just confirmed the mapping, so at() finds its entry here; without that
    // check it would throw for a connection with no seat.
    const auto duel = duels_.find(tableOfClient_.at(client));
    return duel != duels_.end() ? duel->second.get() : nullptr;
}

// True also when settling fails, since the stored balance is then not yet the whole truth.
// Settling is attempted only for an account that is neither seated nor staked in a duel.
bool TableService::HoldsBalance(std::int64_t userId) {
    const bool seated =
        std::ranges::any_of(tables_, [&](const auto& entry) { return entry.second->SeatOfUser(userId) != nullptr; });
    const bool staked = std::ranges::any_of(duels_, [&](const auto& entry) { return entry.second->Holds(userId); });
    return seated || staked || !balances_.Settle(userId);
}

NodeRef TableService::Play(ClientSession& client, const NodeRef& data) {
    const auto playerId = RequestFields::Text(data, "playerId");
    const auto token = RequestFields::Text(data, "password");
    const auto index = RequestFields::Long(data, "index");
    // A missing "solo" counts as 0, an open table; one that is present but unreadable gives no
    // value and is refused below.
    const auto solo = data->HasKey("solo") ? RequestFields::Long(data, "solo") : std::optional<std::int64_t>(0);
    if (!playerId || !token || !index || !IsRoom(*index) || !solo || (*solo != 0 && *solo != 1)) {
        return Replies::Failure(errors::Invalid);
    }
    // Checked before the sign-in, so a connection that is already seated is turned away without
    // touching its session or its seat.
    if (SeatedTable(client.id) != nullptr) {
        return Replies::Failure(errors::AlreadySeated);
    }
    switch (SessionSignIn::SignIn(store_, client, *playerId, *token)) {
    case SessionSignInStatus::WrongToken:
        return Replies::Failure(errors::WrongSession);
    case SessionSignInStatus::OtherAccount:
        return Replies::Failure(errors::OtherAccount);
    case SessionSignInStatus::SignedIn:
        break;
    }
    // The balance read below must hold what an earlier seat of the account still owes.
    if (!TakeOverSeat(client.account.userId) || !balances_.Settle(client.account.userId)) {
        return Replies::Failure(routing::errors::Internal);
    }
    // Read after the take-over, which wrote the older seat's balance.
    const auto account = store_.Find(client.account.userId);
    if (!account) {
        return Replies::Failure(errors::WrongSession);
    }
    if (*solo == 1) {
        return PlayDuel(client, *account, static_cast<std::int32_t>(*index));
    }
    const TableKey key = OpenTable(static_cast<std::int32_t>(*index), client.network);
    if (!tables_.at(key)->Seat(client.id, *account)) {
        return Replies::Failure(routing::errors::Internal); // OpenTable gives a table with a free seat
    }
    // Mapped only once the seat is taken, so a refused "play" leaves no entry.
    tableOfClient_[client.id] = key;
    NodeRef reply = Replies::Success();
    reply->Add("config", config_);
    return reply;
}

// True when the account holds no other seat or has been taken off it. False when the store did not
// take the balance: the older connection then keeps its seat and the new one is refused.
bool TableService::TakeOverSeat(std::int64_t userId) {
    std::vector<Table*> tables;
    for (auto& [key, table] : tables_) {
        tables.push_back(table.get());
    }
    for (auto& [key, duel] : duels_) {
        tables.push_back(&duel->Seats());
    }
    for (Table* table : tables) {
        const TableSeat* seat = table->SeatOfUser(userId);
        if (seat == nullptr) {
            continue;
        }
        // A copy: the record goes with the seat.
        const net::ClientId older = seat->client;
        // Written before the seat is emptied: if this fails, the balance still lives in the older
        // seat's world record and nothing is lost.
        if (!table->Persist(older)) {
            return false;
        }
        Log("user " + std::to_string(userId) + " sat down on another connection: client " + older + " sent away");
        static_cast<void>(table->Unseat(older, Config::QuitReason::Kick));
        tableOfClient_.erase(older);
        return true; // one seat per account
    }
    return true;
}

// Takes the first table of the room with a free seat on the same network, else creates one.
// Networks are compared by address, because a table pushes to all its seats through a single one.
// An emptied table that has not been dropped yet can be reused.
TableService::TableKey TableService::OpenTable(std::int32_t room, net::NetworkServer& network) {
    for (auto& [key, table] : tables_) {
        if (table->RoomIndex() == room && table->HasFreeSeat() && &table->Network() == &network) {
            return key;
        }
    }
    const TableKey key = nextKey_++;
    tables_.emplace(key, std::make_unique<Table>(room, RozIz::Libs::TableRoomType::Freedom, network, balances_,
                                                 jackpots_, items_, settings_, RozIz::Libs::TimeUtil::TimeStamp()));
    return key;
}

NodeRef TableService::State(const ClientSession& client) {
    // Asked first because SeatedTable also finds the table inside a duel, and would answer without
    // the remaining time.
    if (DuelTable* duel = SeatedDuel(client.id)) {
        return duel->State(client.id, RozIz::Libs::TimeUtil::TimeStamp());
    }
    Table* table = SeatedTable(client.id);
    // An open table has no duel clock.
    return table != nullptr ? table->State(client.id, 0) : Replies::Failure(errors::NotSeated);
}

NodeRef TableService::Quit(const ClientSession& client) {
    Table* table = SeatedTable(client.id);
    if (table == nullptr) {
        return Replies::Failure(errors::NotSeated);
    }
    // The seat is given up whatever the store says: when the write fails the client gets an
    // internal error, but it no longer sits at the table.
    const bool written = table->Unseat(client.id, Config::QuitReason::Normal).value_or(false);
    tableOfClient_.erase(client.id);
    // What the account is owed apart from the seat (a duel's prize) goes in first.
    const bool settled = written && balances_.Settle(client.account.userId);
    // Read back from the store, so the client is shown what was really saved.
    const auto balance = settled ? balances_.StoredBalance(client.account.userId) : std::nullopt;
    if (!balance) {
        return Replies::Failure(routing::errors::Internal);
    }
    NodeRef reply = Replies::Success();
    reply->Add("cash", *balance);
    return reply;
}

NodeRef TableService::Chat(const ClientSession& client, const NodeRef& data) {
    Table* table = SeatedTable(client.id);
    if (table == nullptr) {
        return Replies::Failure(errors::NotSeated);
    }
    const auto msg = RequestFields::Text(data, "msg");
    // Evaluated left to right: the table sees a line only after its text and length have passed,
    // and each failure gives the same code.
    if (!msg || !ChatLine::IsRelayable(*msg, settings_.chatMaxBytes) || !table->Chat(client.id, *msg)) {
        return Replies::Failure(errors::Invalid);
    }
    return Replies::Success();
}

void TableService::Shoot(const ClientSession& client, const NodeRef& data) {
    Table* table = SeatedTable(client.id);
    const auto shot = table != nullptr ? Shot::Read(data) : std::nullopt;
    if (!shot) {
        return;
    }
    // A duel's shots go through the duel and not straight to its inner table.
    if (DuelTable* duel = SeatedDuel(client.id)) {
        duel->Shoot(client.id, *shot);
    } else {
        table->Shoot(client.id, *shot);
    }
}

void TableService::OnClientRemoved(const ClientSession& client) {
    // Unseating comes before the mapping is erased, because the table is found through that
    // mapping. The lookup may already have erased it; erasing an absent key does nothing.
    if (Table* table = SeatedTable(client.id)) {
        static_cast<void>(table->Unseat(client.id, Config::QuitReason::Disconnect));
    }
    tableOfClient_.erase(client.id);
}

// The order matters. Balances are collected after the steps so that this tick's wins are in the
// write, and empty tables go last because the collected writes need the seats' records in place
// until they are done.
void TableService::Tick(std::int64_t nowMs) {
    StepTables(nowMs);
    TickDuels(nowMs);
    WriteBalances(nowMs);
    DropEmptyTables();
}

// Group commit: one transaction for every table's seats, so the cost is one commit per step
// whatever the number of players.
void TableService::WriteBalances(std::int64_t nowMs) {
    // Entries of the previous tick may refer to seats that have since been emptied. Duels are not
    // collected, as their seats play virtual cash.
    stepWrites_.clear();
    for (auto& [key, table] : tables_) {
        table->CollectWrites(stepWrites_);
    }
    balances_.WriteStep(nowMs, stepWrites_);
}

void TableService::StepTables(std::int64_t nowMs) {
    // Failed keys are gathered first, since erasing from the map inside the loop would invalidate
    // its iterator. The catch is per table, so one failing world does not keep the others from
    // stepping.
    std::vector<TableKey> failed;
    for (auto& [key, table] : tables_) {
        try {
            table->Step(nowMs);
        } catch (const std::exception& failure) {
            Log("table " + std::to_string(table->Id()) + " failed to step: " + failure.what());
            failed.push_back(key);
        }
    }
    // A world that failed once is not trusted again: its players go (their balances written
    // as far as the world still lets them) and so does the table, at once.
    for (const TableKey key : failed) {
        Table& table = *tables_.at(key);
        try {
            table.UnseatAll(Config::QuitReason::Kick);
        } catch (const std::exception& failure) {
            Log("table " + std::to_string(table.Id()) + " could not seat its players off: " + failure.what());
        }
        // Runs even when seating the players off threw. Their connection mappings stay behind
        // until SeatedTable next looks them up.
        tables_.erase(key);
    }
}

// An open table goes as soon as nobody sits there, while a duel decides for itself when it can be
// dropped.
void TableService::DropEmptyTables() {
    std::erase_if(tables_, [](const auto& entry) { return entry.second->IsEmpty(); });
    std::erase_if(duels_, [](const auto& entry) { return entry.second->Droppable(); });
}

} // namespace server::tables
