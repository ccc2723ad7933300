/*
 * Runs one table: it binds network clients to the seats of a game world, passes their shots, bombs
 * and chat on, and pushes the world's events to the seated clients. The bookkeeping hangs on the
 * world's callbacks, so a leave asked for through Unseat and one the world reports by itself end
 * in the same handler, which writes the balance and frees the seat. seats_ is indexed by the
 * player's position in the world, so one index serves both. Step has to be called again and again
 * for the world to move on.
 */
#include "server/tables/Table.hpp"

#include "messaging/json/JSONObject.hpp"
#include "server/accounts/Replies.hpp"
#include "server/tables/GiftLine.hpp"
#include "server/tables/TablePushes.hpp"
#include "server/tables/TablesLog.hpp"
#include "world/CashSource.hpp"
#include "world/RozIzObject.hpp"
#include "world/TimeUtil.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace server::tables {

using Kestrum::NodeRef;
using RozIz::Libs::Config;
using RozIz::Libs::GameRozIz;
using RozIz::Libs::Player;
using QuitReason = Config::QuitReason;

namespace {

// Used for the log. A number outside the named reasons still gives a text, with the number in it.
[[nodiscard]] std::string ReasonText(std::int32_t reason) {
    switch (static_cast<QuitReason>(reason)) {
    case QuitReason::Normal:
        return "quit";
    case QuitReason::TimeOut:
        return "idle too long";
    case QuitReason::Kick:
        return "sent away";
    case QuitReason::Disconnect:
        return "disconnected";
    default:
        return "reason " + std::to_string(reason);
    }
}

// The leaver hears of the leave only when the server made them go: a quitter has the quit
// reply, a lost connection hears nothing.
[[nodiscard]] bool LeaverIsTold(std::int32_t reason) {
    return reason == static_cast<std::int32_t>(QuitReason::TimeOut) ||
           reason == static_cast<std::int32_t>(QuitReason::Kick);
}

} // namespace

// Without a makeRandom the world is given a null generator. lastStepMs_ starts at nowMs, so the
// first Step covers only the time since the table was made.
Table::Table(std::int32_t roomIndex, RozIz::Libs::TableRoomType roomType, net::NetworkServer& network,
             BalanceWriter& balances, JackpotFeed& jackpots, items::ItemStore& items, const TableSettings& settings,
             std::int64_t nowMs)
    : roomIndex_(roomIndex),
      roomType_(roomType),
      network_(network),
      balances_(balances),
      jackpots_(jackpots),
      items_(items),
      recorder_(settings.recorder),
      shotBurst_(settings.shotBurst),
      world_(settings.serverId, roomType, settings.makeRandom ? settings.makeRandom() : nullptr),
      lastStepMs_(nowMs) {
    // The handlers are attached after this call, so an event raised during the start would reach
    // none of them.
    world_.startInit(roomIndex);
    WireEvents();
    Log("table " + std::to_string(Id()) + " made for room " + std::to_string(roomIndex_));
}

Table::~Table() { Log("table " + std::to_string(Id()) + " of room " + std::to_string(roomIndex_) + " dropped"); }

// The handlers capture this, so they hold only while the table stays at the same address.
void Table::WireEvents() {
    // Pairs a route with the function that shapes the body for the client. The route is moved into
    // the handler as an owned string, because the handler outlives this method.
    const auto relay = [this](std::string route, NodeRef (*typed)(const NodeRef&)) {
        return [this, route = std::move(route), typed](const NodeRef& event) { PushToAll(route, typed(event)); };
    };
    const auto asIs = [](const NodeRef& event) { return event; };
    world_.OnShoot = relay("OnShoot", &TablePushes::Shoot);
    world_.OnObjectDie = [this](const NodeRef& event) {
        RecordKill(event); // before the push types "value" as a text
        PushToAll("OnObjectDie", TablePushes::ObjectDie(event));
    };
    world_.OnUpdateCash = [this](const NodeRef& event) {
        RecordAnnouncedWin(event);
        PushToAll("OnUpdateCash", TablePushes::NamingPlayer(event));
    };
    world_.OnItemUse = relay("OnItemUse", &TablePushes::NamingPlayer);
    world_.OnLevelUp = relay("OnLevelUp", &TablePushes::NamingPlayer);
    world_.OnRemoveAllObject = relay("OnRemoveAllObject", asIs);
    // The client knows one fish correction; a teleport and a new plan sequence carry the
    // same fish body, which it applies alike.
    world_.OnUpdateObject = relay("OnUpdateObject", asIs);
    world_.OnObjectTeleport = relay("OnUpdateObject", asIs);
    world_.OnUpdateObjectSequence = relay("OnUpdateObject", asIs);
    // The order matters: the world state is put into the event, the player texts under "world" are
    // typed in place, and then that same event is pushed. An event without "world" skips the
    // typing.
    world_.OnNewState = [this](const NodeRef& event) {
        world_.getWorldStateOnChange(event); // a new wave carries the sea without bullets
        if (const auto object = event.As<Kestrum::JSONObject>()) {
            if (const NodeRef* sea = object->Find("world")) {
                TablePushes::TypePlayerTexts(*sea);
            }
        }
        PushToAll("OnNewState", event);
    };
    world_.OnLeavePlayer = [this](const NodeRef& event) { OnPlayerLeaving(event); };
}

// Null when the client has no seat. The pointer leads into seats_ and must not be kept past the
// player's leave, which empties the seat.
const TableSeat* Table::SeatOf(const net::ClientId& client) const {
    const auto seat = SeatIndexOf(client);
    return seat ? &*seats_[static_cast<std::size_t>(*seat)] : nullptr;
}

const TableSeat* Table::SeatOfUser(std::int64_t userId) const {
    const auto found =
        std::ranges::find_if(seats_, [&](const auto& seat) { return seat.has_value() && seat->userId == userId; });
    return found != seats_.end() ? &**found : nullptr;
}

int Table::SeatedCount() const {
    return static_cast<int>(std::ranges::count_if(seats_, [](const auto& seat) { return seat.has_value(); }));
}

std::optional<int> Table::SeatIndexOf(const net::ClientId& client) const {
    for (std::size_t s = 0; s < seats_.size(); ++s) {
        if (seats_[s].has_value() && seats_[s]->client == client) {
            return static_cast<int>(s);
        }
    }
    return std::nullopt;
}

// World events name a player by the id that Seat took from the account's username; this finds the
// seat for it.
std::optional<int> Table::SeatIndexOfPlayer(std::string_view playerId) const {
    for (std::size_t s = 0; s < seats_.size(); ++s) {
        if (seats_[s].has_value() && seats_[s]->playerId == playerId) {
            return static_cast<int>(s);
        }
    }
    return std::nullopt;
}

// Refuses a client that already sits here, a username already in the world and a full table.
// Otherwise it returns the seat the world chose.
std::optional<int> Table::Seat(const net::ClientId& client, const accounts::Account& account, const SeatTerms& terms) {
    if (SeatIndexOf(client) || world_.getPlayer(account.username) != nullptr || !HasFreeSeat()) {
        return std::nullopt;
    }
    // Virtual cash replaces the account's cash in the world alone. The seat record below still
    // keeps the account's own figures, and writesBalance turns false so that virtual cash is never
    // written over them.
    const std::int64_t cash = terms.virtualCash.value_or(account.cash);
    Player* player = world_.RegisterPlayer(account.username, cash);
    if (player == nullptr) {
        return std::nullopt;
    }
    player->Id = account.id;
    player->Nickname = account.nickname;
    player->Avatar = account.avatar;
    player->SetLevel(account.level);
    player->Exp = account.exp;
    player->PeerId = client;
    player->CashGain = terms.cashGain;
    // The world picks the position while registering the player. Using it as the index into seats_
    // is what lets PlayerAt(seat) and seats_[seat] mean the same player everywhere else.
    const int seat = player->PosIndex;
    const auto where =
        roomType_ == RozIz::Libs::TableRoomType::Solo ? PowerUps::Where::Duel : PowerUps::Where::OpenTable;
    seats_[static_cast<std::size_t>(seat)].emplace(
        TableSeat{.client = client,
                  .userId = account.id,
                  .playerId = account.username,
                  .stored = {account.cash, account.level, account.exp},
                  .pacer = ShotPacer(shotBurst_),
                  .seatedCash = account.cash,
                  .writesBalance = !terms.virtualCash.has_value(),
                  .powerUps = PowerUps(items_, account.id, where, terms.freeUses)});
    Log("client " + client + " (user " + std::to_string(account.id) + ") took seat " + std::to_string(seat) +
        " of table " + std::to_string(Id()) + " with " + std::to_string(cash) +
        (terms.virtualCash ? " (virtual)" : ""));
    // The joiner learns its own seat only from the push: the others first, then itself.
    for (int other = 0; other < GameRozIz::Seats; ++other) {
        if (other != seat) {
            if (const Player* seated = world_.PlayerAt(other)) {
                network_.PushToClient(client, "OnEnterPlayer", TablePushes::EnterPlayer(*seated),
                                      platform::rudp::DeliveryMethod::ReliableOrdered);
            }
        }
    }
    PushToAll("OnEnterPlayer", TablePushes::EnterPlayer(*player));
    return seat;
}

// Nothing when the client has no seat; otherwise whether the balance was written, which also holds
// for a seat that has none to write.
std::optional<bool> Table::Unseat(const net::ClientId& client, QuitReason reason) {
    const auto seat = SeatIndexOf(client);
    if (!seat) {
        return std::nullopt;
    }
    // RemovePlayer raises the leave event, and OnPlayerLeaving stores its outcome here before the
    // call returns. Clearing it first keeps the result of an earlier leave from being returned.
    lastLeaveWritten_.reset();
    // A copy: the record goes with the seat.
    const std::string playerId = seats_[static_cast<std::size_t>(*seat)]->playerId;
    static_cast<void>(world_.RemovePlayer(playerId, reason));
    return lastLeaveWritten_.value_or(false);
}

void Table::UnseatAll(QuitReason reason) {
    // The clients are gathered first, since each Unseat empties an entry of seats_.
    std::vector<net::ClientId> clients;
    for (const auto& seat : seats_) {
        if (seat.has_value()) {
            clients.push_back(seat->client);
        }
    }
    for (const net::ClientId& client : clients) {
        static_cast<void>(Unseat(client, reason));
    }
}

// Closes a seat in a fixed order: the leaving callback, the balance, the stay record, then the
// emptied seat and the pushes. The steps up to the reset need both the seat record and the world's
// player.
void Table::OnPlayerLeaving(const NodeRef& event) {
    const std::string playerId = event["playerId"]->Value();
    const std::int32_t reason = event["reason"].To<std::int32_t>();
    const auto seat = SeatIndexOfPlayer(playerId);
    if (!seat) {
        return; // no seat of ours: nobody was told of it either
    }
    TableSeat& leaving = *seats_[static_cast<std::size_t>(*seat)];
    // Still in its seat while the event runs: the record is read before it goes.
    const Player* player = world_.PlayerAt(*seat);
    if (player != nullptr && onLeaving_) {
        onLeaving_(leaving, *player);
    }
    // A seat that writes no balance counts as written. A seat whose player is gone from the world
    // counts as not written, and nothing is tried.
    const bool written = player != nullptr &&
                         (!leaving.writesBalance || balances_.WriteOnLeave(leaving.userId, leaving.stored, *player));
    const std::int64_t cash = player != nullptr ? player->Cash : leaving.stored.cash;
    Log("user " + std::to_string(leaving.userId) + " left seat " + std::to_string(*seat) + " of table " +
        std::to_string(Id()) + " (" + ReasonText(reason) + ") with " + std::to_string(cash) +
        (written ? ", written" : ", NOT written"));
    // Both at least 0, so the change fits; a cash below 0 (a sum that overflowed) tells nothing.
    // A virtual cash is no result: a duel tells its own at its end.
    if (player != nullptr && leaving.writesBalance && cash >= 0 && recorder_.onStay) {
        // Measured from the account's cash at sitting down: seated with 1000 and leaving with 1300
        // gives a change of 300.
        recorder_.onStay({.userId = leaving.userId,
                          .room = roomIndex_,
                          .roomType = roomType_,
                          .cashChange = cash - leaving.seatedCash});
    }
    // Copied because leaving refers into the seat that the next line empties.
    const net::ClientId leaver = leaving.client;
    seats_[static_cast<std::size_t>(*seat)].reset();
    lastLeaveWritten_ = written;
    // The seat is already empty, so this reaches only the players who stay; the leaver is dealt
    // with separately below.
    PushToAll("OnLeavePlayer", TablePushes::NamingPlayer(event));
    if (LeaverIsTold(reason)) {
        network_.PushToClient(leaver, "OnLeavePlayer", event, platform::rudp::DeliveryMethod::ReliableOrdered);
    }
}

void Table::RecordKill(const NodeRef& event) {
    // Looks the fish up by id to learn its type. One the world no longer knows is recorded as
    // Basic.
    const RozIz::Libs::RozIzObject* fish = world_.getObj(event["id"].To<std::int32_t>());
    RecordPayout(event, PayoutKind::Kill,
                 static_cast<std::int32_t>(fish != nullptr ? fish->Type : Config::FishType::Basic));
}

void Table::RecordAnnouncedWin(const NodeRef& event) {
    // Kills (scr 0) are told by their "OnObjectDie", which names the fish.
    switch (static_cast<RozIz::Libs::CashSource>(event["scr"].To<std::int32_t>())) {
    case RozIz::Libs::CashSource::GoldenFrog:
        RecordPayout(event, PayoutKind::GoldenFrog, static_cast<std::int32_t>(Config::FishType::GoldenFrog));
        break;
    // A win from all the fish at once has no single type, so it is recorded with Basic.
    case RozIz::Libs::CashSource::KillAll:
        RecordPayout(event, PayoutKind::Jackpot, static_cast<std::int32_t>(Config::FishType::Basic));
        break;
    default:
        break;
    }
}

void Table::RecordPayout(const NodeRef& event, PayoutKind kind, std::int32_t fishType) {
    const auto seat = SeatIndexOfPlayer(event["playerId"]->Value());
    // An empty seat gives a null player, and the check below tests for that before it reads seats_
    // at the index.
    const Player* player = seat ? world_.PlayerAt(*seat) : nullptr;
    const std::int64_t amount = event["value"].To<std::int64_t>();
    // A fish that left the sea, nothing won, or a duel's virtual cash won.
    if (!recorder_.onPayout || player == nullptr || amount <= 0 ||
        !seats_[static_cast<std::size_t>(*seat)]->writesBalance) {
        return;
    }
    recorder_.onPayout({.userId = seats_[static_cast<std::size_t>(*seat)]->userId,
                        .nickname = player->Nickname,
                        .room = roomIndex_,
                        .kind = kind,
                        .fishType = fishType,
                        .amount = amount});
}

// False when the client has no seat or no player. A seat with virtual cash gives true without a
// write, as there is nothing to store.
bool Table::Persist(const net::ClientId& client) {
    const auto seat = SeatIndexOf(client);
    const Player* player = seat ? world_.PlayerAt(*seat) : nullptr;
    if (player == nullptr) {
        return false;
    }
    TableSeat& record = *seats_[static_cast<std::size_t>(*seat)];
    return !record.writesBalance || balances_.Write(record.userId, record.stored, *player);
}

// Appends to the list and leaves earlier entries alone. Each entry points at the seat's stored
// record, so the list has to be used before one of those seats is emptied.
void Table::CollectWrites(std::vector<BalanceWriter::SeatWrite>& writes) {
    for (std::size_t s = 0; s < seats_.size(); ++s) {
        const Player* player = world_.PlayerAt(static_cast<int>(s));
        if (seats_[s].has_value() && seats_[s]->writesBalance && player != nullptr) {
            writes.push_back({seats_[s]->userId, &seats_[s]->stored, {player->Cash, player->Level, player->Exp}});
        }
    }
}

// The shot is taken by value because Cover may clear its lock or its rapid fire.
void Table::Shoot(const net::ClientId& client, Shot shot) {
    const auto seat = SeatIndexOf(client);
    Player* player = seat ? world_.PlayerAt(*seat) : nullptr;
    const std::int64_t now = RozIz::Libs::TimeUtil::TimeStamp();
    TableSeat* record = seat ? &*seats_[static_cast<std::size_t>(*seat)] : nullptr;
    // The pacer is asked before the power-ups, so a shot that comes too soon uses up no snipe or
    // rapid fire and costs nothing.
    if (player == nullptr || !record->pacer.TryTake(now, Config::MinTimeBetweenShooting)) {
        return;
    }
    record->powerUps.Cover(shot, Config::GetBulletValue(world_.TableBlindIndex, shot.type), *player, now);
    // Read after Cover, so that a power-up bought for this shot is not counted as its price. With
    // cash 1000, a snipe at 50 and a shot at 10, before is 950 and paid is 10, not 60.
    const std::int64_t before = player->Cash;
    world_.Shoot(player, shot.rad, shot.type, shot.target, shot.rapidFire, shot.isAuto);
    // The shot's events only push: the player is still seated.
    const std::int64_t paid = before - player->Cash;
    // A shot that cost nothing, and any shot outside a Freedom table, leaves the jackpots alone.
    if (paid > 0 && roomType_ == RozIz::Libs::TableRoomType::Freedom) {
        jackpots_.OnPaidShot(roomIndex_, static_cast<int>(shot.type), paid);
    }
}

PowerUps::BombUse Table::UseBomb(const net::ClientId& client, std::int32_t type) {
    const auto seat = SeatIndexOf(client);
    Player* player = seat ? world_.PlayerAt(*seat) : nullptr;
    if (player == nullptr) {
        return PowerUps::BombUse::NotHere;
    }
    TableSeat& record = *seats_[static_cast<std::size_t>(*seat)];
    // The bomb is taken before anything is pushed, so a refused one is seen by nobody but the
    // caller.
    const PowerUps::BombUse use = record.powerUps.TakeBomb();
    if (use != PowerUps::BombUse::Taken) {
        return use;
    }
    auto push = Kestrum::JSONObject::Make();
    push->Add("playerId", accounts::Replies::Text(record.playerId));
    push->Add("type", type);
    // Pushed before the world acts, so that clients hear of the bomb ahead of the events it sets
    // off. The requested type goes only to the clients; the world is given Bullet1 whatever it
    // was.
    PushToAll("OnUseBomb", push);
    const std::int64_t paid = world_.OnBombUse(*player, Config::BulletType::Bullet1);
    Log("user " + std::to_string(record.userId) + " used a bomb at table " + std::to_string(Id()) + ": " +
        std::to_string(paid) + " won");
    return use;
}

// True when the line was pushed to the table, the sender included; false when the sender has no
// seat or the gift is refused.
bool Table::Chat(const net::ClientId& client, std::string_view msg) {
    const auto seat = SeatIndexOf(client);
    if (!seat) {
        return false;
    }
    if (GiftLine::IsGift(msg)) {
        const auto gift = GiftLine::Read(msg);
        // From seat 1, "1;2;[gift]_5" passes if seat 2 is taken. The same line from seat 0 is
        // refused, so nobody can throw a gift in another player's name.
        if (!gift || gift->from != *seat || world_.PlayerAt(gift->to) == nullptr) {
            return false;
        }
    }
    PushToAll("OnChat", TablePushes::Chat(seats_[static_cast<std::size_t>(*seat)]->playerId, msg));
    return true;
}

// The snapshot is the world's own JSON with the caller's remaining items added, so it differs from
// client to client. A client without a seat gets default counts, and the stock is not read for it.
NodeRef Table::State(const net::ClientId& client, float remainTimeS) {
    const auto seat = SeatIndexOf(client);
    const items::ItemCounts left =
        seat ? seats_[static_cast<std::size_t>(*seat)]->powerUps.Left() : items::ItemCounts{};
    NodeRef snapshot = world_.ToJson();
    TablePushes::TypePlayerTexts(snapshot);
    snapshot->Add("id", world_.Id());
    snapshot->Add("rf", left.rapidFire);
    snapshot->Add("sn", left.snipe);
    snapshot->Add("remainTime", remainTimeS);
    snapshot->Add("bomb", left.bomb);
    snapshot->Add("ok", true);
    return snapshot;
}

// Advances the world in equal slices whatever the rhythm of the calls. With a loop of 50 ms and
// 120 ms gone by, two steps run and the other 20 ms count towards the next call.
void Table::Step(std::int64_t nowMs) {
    // The clock went back: counting starts again from the new time, or the world would stand still
    // until the old time was reached.
    if (nowMs < lastStepMs_) {
        lastStepMs_ = nowMs;
        return;
    }
    // At least 1 ms, since a loop of 0 would keep the condition below true without moving
    // lastStepMs_ on.
    const std::int64_t loopMs = std::max<std::int64_t>(1, Config::SERVER_UPDATE_LOOP_MS);
    const float stepS = static_cast<float>(loopMs) / 1000;
    for (int steps = 0; nowMs - lastStepMs_ >= loopMs; ++steps) {
        // After a long pause the rest of the backlog is dropped, so that one call cannot hold up
        // its caller with endless catching up.
        if (steps == MaxCatchUpSteps) {
            lastStepMs_ = nowMs;
            return;
        }
        world_.Update(stepS);
        lastStepMs_ += loopMs;
    }
}

// The receivers are read from the seats at each call, so who gets a push depends on whether it
// comes before or after a seat is filled or emptied. An empty table sends nothing.
void Table::PushToAll(std::string_view route, const NodeRef& body) {
    std::vector<net::ClientId> clients;
    clients.reserve(seats_.size());
    for (const auto& seat : seats_) {
        if (seat.has_value()) {
            clients.push_back(seat->client);
        }
    }
    if (!clients.empty()) {
        network_.PushToClientsInWorld(clients, route, body, platform::rudp::DeliveryMethod::ReliableOrdered);
    }
}

} // namespace server::tables
