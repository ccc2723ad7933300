// The table service's duels: seating at a duel, bombs, invitations and the duels' clock.
#include "server/tables/TableService.hpp"

#include "messaging/json/JSONObject.hpp"
#include "server/accounts/Replies.hpp"
#include "server/accounts/RequestFields.hpp"
#include "server/routing/RouterErrors.hpp"
#include "server/tables/DuelPurse.hpp"
#include "server/tables/TableErrors.hpp"
#include "server/tables/TablesLog.hpp"
#include "world/TimeUtil.hpp"

#include <exception>
#include <string>
#include <vector>

namespace server::tables {

using accounts::Replies;
using Kestrum::NodeRef;
using routing::ClientSession;
using RozIz::Libs::Config;

// Tries three sources in order: a running duel that awaits this account, then a duel of the room
// that takes a new player, then a new one. Only the last two depend on the room, so the key
// returned may belong to a duel of another room than the one asked for.
std::optional<TableService::TableKey> TableService::DuelFor(std::int64_t userId, std::int32_t room,
                                                            net::NetworkServer& network) {
    // The account's own running duel first, whatever room was asked: it may be left only by
    // its end.
    for (auto& [key, duel] : duels_) {
        if (duel->Awaits(userId) && &duel->Seats().Network() == &network) {
            return key;
        }
    }
    const auto stake = DuelPurse::StakeOf(room);
    const auto virtualCash = DuelPurse::VirtualCashOf(room);
    if (!stake || !virtualCash) {
        return std::nullopt;
    }
    // Keys only grow and the map is ordered by them, so the duel opened first is filled first.
    for (auto& [key, duel] : duels_) {
        if (duel->TakesNewPlayer() && duel->Seats().RoomIndex() == room && &duel->Seats().Network() == &network) {
            return key;
        }
    }
    // The counter also numbers the open tables, so one key in tableOfClient_ can never mean both
    // an open table and a duel.
    const TableKey key = nextKey_++;
    duels_.emplace(key, std::make_unique<DuelTable>(room, *stake, *virtualCash, network, store_, balances_, jackpots_,
                                                    items_, settings_, RozIz::Libs::TimeUtil::TimeStamp()));
    return key;
}

NodeRef TableService::PlayDuel(ClientSession& client, const accounts::Account& account, std::int32_t room) {
    const auto key = DuelFor(account.id, room, client.network);
    if (!key) {
        return Replies::Failure(errors::NoDuel);
    }
    // A new duel is in duels_ before Join is asked, so a refusal such as StakeNotCovered leaves it
    // there with nobody at it until the empty tables are dropped.
    switch (duels_.at(*key)->Join(client.id, account, RozIz::Libs::TimeUtil::TimeStamp())) {
    case DuelTable::Joined::Seated:
        break;
    case DuelTable::Joined::StakeNotCovered:
        return Replies::Failure(errors::StakeNotCovered);
    case DuelTable::Joined::NoPlace:
        return Replies::Failure(routing::errors::Internal); // DuelFor gives a duel with a place
    }
    // Recorded only after Join has seated the player, so a refused play leaves no entry pointing
    // to this duel.
    tableOfClient_[client.id] = *key;
    NodeRef reply = Replies::Success();
    reply->Add("config", config_);
    return reply;
}

NodeRef TableService::UseBomb(const ClientSession& client, const NodeRef& data) {
    if (SeatedTable(client.id) == nullptr) {
        return Replies::Failure(errors::NotSeated);
    }
    const auto type = accounts::RequestFields::Long(data, "type");
    // The range is checked on the wide value, before the cast: 4294967297 would otherwise narrow
    // to 1 and could pass for a valid type.
    if (!type || *type < Shot::FirstGun || *type > Shot::LastGun) {
        return Replies::Failure(errors::Invalid);
    }
    DuelTable* duel = SeatedDuel(client.id);
    // At an open table there is no duel, so the request ends as NotHere and the player gets
    // NoBomb.
    switch (duel != nullptr ? duel->UseBomb(client.id, static_cast<std::int32_t>(*type)) : PowerUps::BombUse::NotHere) {
    case PowerUps::BombUse::Taken:
        return Replies::Success();
    case PowerUps::BombUse::NotHere:
        return Replies::Failure(errors::NoBomb);
    case PowerUps::BombUse::NoneLeft:
        return Replies::Failure(errors::NoBombLeft);
    case PowerUps::BombUse::StoreFailed:
        break;
    }
    return Replies::Failure(routing::errors::Internal);
}

NodeRef TableService::SoloInvite(const ClientSession& client) {
    Table* table = SeatedTable(client.id);
    if (table == nullptr) {
        return Replies::Failure(errors::NotSeated);
    }
    const DuelTable* duel = SeatedDuel(client.id);
    if (duel == nullptr || !duel->MayInvite(client.id)) {
        return Replies::Failure(errors::NotWaitingDuel);
    }
    const std::int64_t inviter = client.account.userId;
    // Taken last among the checks, so a request refused above uses up no interval; but it comes
    // before the guests are counted, so an invitation that reaches nobody still does.
    if (!invites_.TryTake(inviter, RozIz::Libs::TimeUtil::TimeStamp())) {
        return Replies::Failure(errors::InviteTooSoon);
    }
    const RozIz::Libs::Player* player = table->World().getPlayer(table->SeatOf(client.id)->playerId);
    auto push = Kestrum::JSONObject::Make();
    push->Add("playerId", inviter);
    push->Add("nickname", Replies::Text(player != nullptr ? player->Nickname : ""));
    push->Add("blindIndex", table->RoomIndex());
    // Every other signed-in player not at a table; the client's own switch decides whether
    // the invitation shows.
    std::vector<const ClientSession*> invited;
    clients_.ForEach([&](ClientSession& other) {
        if (other.SignedIn() && other.account.userId != inviter && SeatedTable(other.id) == nullptr) {
            invited.push_back(&other);
        }
    });
    for (const ClientSession* other : invited) {
        other->Push("OnInviteSolo", push);
    }
    Log("user " + std::to_string(inviter) + " invited " + std::to_string(invited.size()) + " connections to a duel");
    return invited.empty() ? Replies::Failure(errors::NobodyToInvite) : Replies::Success();
}

void TableService::TickDuels(std::int64_t nowMs) {
    std::vector<TableKey> failed;
    for (auto& [key, duel] : duels_) {
        try {
            duel->Tick(nowMs);
        } catch (const std::exception& failure) {
            Log("duel table " + std::to_string(duel->Seats().Id()) + " failed to step: " + failure.what());
            // Keys are kept for later because erasing from the map inside the range-for would
            // invalidate the iterator the loop stands on.
            failed.push_back(key);
        }
    }
    for (const TableKey key : failed) {
        DuelTable& duel = *duels_.at(key);
        // Called off before the seats are emptied, so the stakes are dealt with while the players
        // are still at the table.
        duel.CallOff();
        // A failure here is only logged: the duel is erased either way, and the other failed duels
        // still get their turn.
        try {
            duel.Seats().UnseatAll(Config::QuitReason::Kick);
        } catch (const std::exception& failure) {
            Log("duel table " + std::to_string(duel.Seats().Id()) +
                " could not seat its players off: " + failure.what());
        }
        duels_.erase(key);
    }
}

// The loop erases nothing: duels called off here stay in duels_ and still count in TableCount.
void TableService::CallOffDuels() {
    for (auto& [key, duel] : duels_) {
        duel->CallOff();
    }
}

} // namespace server::tables
