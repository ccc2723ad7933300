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

[[nodiscard]] TableSettings Checked(TableSettings settings) {
    if (settings.serverId <= 0) {
        throw std::invalid_argument("a table server number must be above 0");
    }
    return settings;
}

[[nodiscard]] bool IsRoom(std::int64_t index) {
    return index >= 0 && index < static_cast<std::int64_t>(Config::TableStartingBlinds.size());
}

} // namespace

TableService::TableService(accounts::AccountStore& store, lobby::JackpotBook& jackpots, NodeRef config,
                           TableSettings settings)
    : store_(store),
      config_(std::move(config)),
      settings_(Checked(std::move(settings))),
      balances_(store, settings_.writeRetryIntervalMs),
      jackpots_(jackpots) {}

void TableService::AddRoutes(routing::RouteTable& routes) {
    routes.AddRequest("play", Access::Anyone,
                      [this](ClientSession& client, const NodeRef& data) { return Play(client, data); });
    routes.AddRequest("state", Access::SignedIn,
                      [this](ClientSession& client, const NodeRef&) { return State(client); });
    routes.AddRequest("quit", Access::SignedIn, [this](ClientSession& client, const NodeRef&) { return Quit(client); });
    routes.AddRequest("chat", Access::SignedIn,
                      [this](ClientSession& client, const NodeRef& data) { return Chat(client, data); });
    routes.AddRequest("useBombItem", Access::SignedIn,
                      [this](ClientSession& client, const NodeRef&) { return UseBomb(client); });
    routes.AddNotification("shoot", Access::SignedIn,
                           [this](ClientSession& client, const NodeRef& data) { Shoot(client, data); });
}

Table* TableService::SeatedTable(const net::ClientId& client) {
    const auto mapped = tableOfClient_.find(client);
    if (mapped == tableOfClient_.end()) {
        return nullptr;
    }
    const auto table = tables_.find(mapped->second);
    if (table == tables_.end() || table->second->SeatOf(client) == nullptr) {
        tableOfClient_.erase(mapped); // seated off by the table (idle), or the table is gone
        return nullptr;
    }
    return table->second.get();
}

bool TableService::HoldsBalance(std::int64_t userId) {
    for (const auto& [key, table] : tables_) {
        if (table->SeatOfUser(userId) != nullptr) {
            return true;
        }
    }
    return !balances_.Settle(userId);
}

NodeRef TableService::Play(ClientSession& client, const NodeRef& data) {
    const auto playerId = RequestFields::Text(data, "playerId");
    const auto token = RequestFields::Text(data, "password");
    const auto index = RequestFields::Long(data, "index");
    const auto solo = data->HasKey("solo") ? RequestFields::Long(data, "solo") : std::optional<std::int64_t>(0);
    if (!playerId || !token || !index || !IsRoom(*index) || !solo || (*solo != 0 && *solo != 1)) {
        return Replies::Failure(errors::Invalid);
    }
    if (*solo == 1) {
        return Replies::Failure(errors::NoDuel);
    }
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
    const TableKey key = OpenTable(static_cast<std::int32_t>(*index), client.network);
    if (!tables_.at(key)->Seat(client.id, *account)) {
        return Replies::Failure(routing::errors::Internal); // OpenTable gives a table with a free seat
    }
    tableOfClient_[client.id] = key;
    NodeRef reply = Replies::Success();
    reply->Add("config", config_);
    return reply;
}

bool TableService::TakeOverSeat(std::int64_t userId) {
    for (auto& [key, table] : tables_) {
        const TableSeat* seat = table->SeatOfUser(userId);
        if (seat == nullptr) {
            continue;
        }
        // A copy: the record goes with the seat.
        const net::ClientId older = seat->client;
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

TableService::TableKey TableService::OpenTable(std::int32_t room, net::NetworkServer& network) {
    for (auto& [key, table] : tables_) {
        if (table->RoomIndex() == room && table->HasFreeSeat() && &table->Network() == &network) {
            return key;
        }
    }
    const TableKey key = nextKey_++;
    tables_.emplace(key, std::make_unique<Table>(room, network, balances_, jackpots_, settings_,
                                                 RozIz::Libs::TimeUtil::TimeStamp()));
    return key;
}

NodeRef TableService::State(const ClientSession& client) {
    Table* table = SeatedTable(client.id);
    return table != nullptr ? table->State() : Replies::Failure(errors::NotSeated);
}

NodeRef TableService::Quit(const ClientSession& client) {
    Table* table = SeatedTable(client.id);
    if (table == nullptr) {
        return Replies::Failure(errors::NotSeated);
    }
    const bool written = table->Unseat(client.id, Config::QuitReason::Normal).value_or(false);
    tableOfClient_.erase(client.id);
    const auto balance = balances_.StoredBalance(client.account.userId);
    if (!written || !balance) {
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
    if (!msg || !ChatLine::IsRelayable(*msg, settings_.chatMaxBytes)) {
        return Replies::Failure(errors::Invalid);
    }
    table->Chat(client.id, *msg);
    return Replies::Success();
}

NodeRef TableService::UseBomb(const ClientSession& client) {
    return Replies::Failure(SeatedTable(client.id) != nullptr ? errors::NoBomb : errors::NotSeated);
}

void TableService::Shoot(const ClientSession& client, const NodeRef& data) {
    Table* table = SeatedTable(client.id);
    const auto shot = table != nullptr ? Shot::Read(data) : std::nullopt;
    if (shot) {
        table->Shoot(client.id, *shot);
    }
}

void TableService::OnClientRemoved(const ClientSession& client) {
    if (Table* table = SeatedTable(client.id)) {
        static_cast<void>(table->Unseat(client.id, Config::QuitReason::Disconnect));
    }
    tableOfClient_.erase(client.id);
}

void TableService::Tick(std::int64_t nowMs) {
    StepTables(nowMs);
    WriteBalances(nowMs);
    DropEmptyTables();
}

// Group commit: one transaction for every table's seats, so the cost is one commit per step
// whatever the number of players.
void TableService::WriteBalances(std::int64_t nowMs) {
    stepWrites_.clear();
    for (auto& [key, table] : tables_) {
        table->CollectWrites(stepWrites_);
    }
    balances_.WriteStep(nowMs, stepWrites_);
}

void TableService::StepTables(std::int64_t nowMs) {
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
        tables_.erase(key);
    }
}

void TableService::DropEmptyTables() {
    std::erase_if(tables_, [](const auto& entry) { return entry.second->IsEmpty(); });
}

} // namespace server::tables
