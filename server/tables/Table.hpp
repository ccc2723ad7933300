#pragma once

#include "messaging/json/JSONNode.hpp"
#include "server/accounts/Account.hpp"
#include "server/items/ItemStore.hpp"
#include "server/net/NetworkServer.hpp"
#include "server/tables/BalanceWriter.hpp"
#include "server/tables/JackpotFeed.hpp"
#include "server/tables/PowerUps.hpp"
#include "server/tables/Shot.hpp"
#include "server/tables/ShotPacer.hpp"
#include "server/tables/TableSettings.hpp"
#include "world/GameRozIz.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server::tables {

// A seated player as the table knows them besides the world's record.
struct TableSeat {
    net::ClientId client;
    std::int64_t userId = 0;
    // The user name: the world's key for the seat and "playerId" in every push.
    std::string playerId;
    StoredProgress stored;
    ShotPacer pacer;
    // The balance the seat started from: the stay's result is measured from it.
    std::int64_t seatedCash = 0;
    // False for a duel's virtual cash: the store never sees the seat's play, and the recorder
    // hears neither its wins nor its stay (the duel records its real result).
    bool writesBalance = true;
    PowerUps powerUps;
};

// How a player sits down. At an open table the seat plays the stored balance, written back;
// at a duel it plays a virtual cash the store never sees.
struct SeatTerms {
    // The seat's cash in place of the stored balance.
    std::optional<std::int64_t> virtualCash;
    // Wins already made (a duel seat taken back).
    std::int64_t cashGain = 0;
    // Uses of power-ups given with the seat.
    items::ItemCounts freeUses;
};

// One table: a server-mode world of a room (an open table, or the table of a DuelTable),
// its seats' connections, and the world's events sent to them as pushes. Every way a player
// leaves (quit, disconnect, idle time-out, a sign-in elsewhere) goes through the world's
// leave event, where the player's balance, level and experience are written to the store
// (never a duel's virtual cash) before the seat is emptied and the table is told
// ("OnLeavePlayer"; the leaver hears it too when the server made them leave).
//
// All seats belong to connections of one port, whose network the table pushes through. Main
// loop thread only; nothing here throws but what the world throws from a step.
class Table {
public:
    // A leaving player, told while its seat and world record are still there.
    using LeaveListener = std::function<void(const TableSeat& seat, const RozIz::Libs::Player& player)>;

    // A world of the room (a configured room index) and type that starts empty, stepped from
    // nowMs on. Only an open table's shots grow the jackpots.
    Table(std::int32_t roomIndex, RozIz::Libs::TableRoomType roomType, net::NetworkServer& network,
          BalanceWriter& balances, JackpotFeed& jackpots, items::ItemStore& items, const TableSettings& settings,
          std::int64_t nowMs);
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    [[nodiscard]] std::int32_t Id() const { return world_.Id(); }
    [[nodiscard]] std::int32_t RoomIndex() const { return roomIndex_; }
    [[nodiscard]] const net::NetworkServer& Network() const { return network_; }
    [[nodiscard]] bool HasFreeSeat() const { return !world_.IsFull(); }
    [[nodiscard]] bool IsEmpty() const { return world_.IsEmpty(); }
    [[nodiscard]] int SeatedCount() const;
    [[nodiscard]] const TableSeat* SeatOf(const net::ClientId& client) const;
    [[nodiscard]] const TableSeat* SeatOfUser(std::int64_t userId) const;
    [[nodiscard]] RozIz::Libs::GameRozIz& World() { return world_; }

    // Seats the account at the lowest free seat with its stored balance (or the terms'
    // virtual cash), level and experience; the joiner hears "OnEnterPlayer" for everyone seated
    // already, then the whole table (the joiner included) for the joiner. The seat, or nothing
    // when the table is full or the account sits here already.
    std::optional<int> Seat(const net::ClientId& client, const accounts::Account& account, const SeatTerms& terms = {});
    // Told of every leave, before the table's own handling.
    void OnLeaving(LeaveListener listener) { onLeaving_ = std::move(listener); }
    // Takes the client's player off with the reason. Whether the store then holds the
    // player's balance; nothing when the client holds no seat here.
    std::optional<bool> Unseat(const net::ClientId& client, RozIz::Libs::Config::QuitReason reason);
    // Every player off with the reason, seat by seat.
    void UnseatAll(RozIz::Libs::Config::QuitReason reason);
    // Writes the client's player's balance, level and experience now; false when the store
    // refused or failed, or the client holds no seat here.
    [[nodiscard]] bool Persist(const net::ClientId& client);
    // Adds every seat's write to the step's (BalanceWriter::WriteStep); the seats' records
    // must stay where they are until it is done.
    void CollectWrites(std::vector<BalanceWriter::SeatWrite>& writes);

    // The client's shot into the world, when the client is seated and within its pace (else
    // dropped), its lock and rapid fire as the seat's power-ups cover them. A paid shot at an
    // open table grows the room's jackpot of its gun.
    void Shoot(const net::ClientId& client, Shot shot);
    // A bomb of the client's seat into the world: "OnUseBomb" {"playerId", "type"} to every
    // seat, then the world's bomb (its kills, "OnItemUse"). Taken from the seat's power-ups;
    // valued at the first gun whatever `type` says, so a client cannot make its bombs worth
    // more. NotHere for a client without a seat here.
    [[nodiscard]] PowerUps::BombUse UseBomb(const net::ClientId& client, std::int32_t type);
    // "OnChat" from the client's seat to every seat; the line is checked by the caller for its
    // text, here for a gift line's seats (from the sender's own to a seat of this table).
    // Whether it was relayed.
    [[nodiscard]] bool Chat(const net::ClientId& client, std::string_view msg);
    // The "state" reply for the client's seat: the world snapshot with "id", the power-ups
    // the seat may use without paying ("rf", "sn", "bomb") and the duel's "remainTime" (s).
    [[nodiscard]] Kestrum::NodeRef State(const net::ClientId& client, float remainTimeS);
    // A push to every seat, reliable and in order.
    void PushToAll(std::string_view route, const Kestrum::NodeRef& body);

    // Steps the world by the time since the last step, in steps of Config::SERVER_UPDATE_LOOP_MS
    // (at most MaxCatchUpSteps at once: after a longer stall the world skips the rest). A
    // clock set back waits for the new time.
    void Step(std::int64_t nowMs);
    static constexpr int MaxCatchUpSteps = 30;

private:
    void WireEvents();
    void OnPlayerLeaving(const Kestrum::NodeRef& event);
    // Tells the recorder of a kill ("OnObjectDie", while the fish is still in the sea) or of
    // wins announced by "OnUpdateCash" (the golden frog's, a jackpot break), won with the
    // stored balance only.
    void RecordKill(const Kestrum::NodeRef& event);
    void RecordAnnouncedWin(const Kestrum::NodeRef& event);
    void RecordPayout(const Kestrum::NodeRef& event, PayoutKind kind, std::int32_t fishType);
    [[nodiscard]] std::optional<int> SeatIndexOf(const net::ClientId& client) const;
    [[nodiscard]] std::optional<int> SeatIndexOfPlayer(std::string_view playerId) const;

    std::int32_t roomIndex_;
    RozIz::Libs::TableRoomType roomType_;
    net::NetworkServer& network_;
    BalanceWriter& balances_;
    JackpotFeed& jackpots_;
    items::ItemStore& items_;
    TableRecorder recorder_;
    std::int32_t shotBurst_;
    // Before the world, which the seats outlive: the world's events read them.
    std::array<std::optional<TableSeat>, RozIz::Libs::GameRozIz::Seats> seats_;
    RozIz::Libs::GameRozIz world_;
    std::int64_t lastStepMs_;
    // Whether the last leave's balance reached the store, for Unseat.
    std::optional<bool> lastLeaveWritten_;
    LeaveListener onLeaving_;
};

} // namespace server::tables
