#pragma once

#include "messaging/json/JSONNode.hpp"
#include "server/accounts/Account.hpp"
#include "server/accounts/AccountStore.hpp"
#include "server/items/ItemStore.hpp"
#include "server/net/NetworkServer.hpp"
#include "server/tables/BalanceWriter.hpp"
#include "server/tables/JackpotFeed.hpp"
#include "server/tables/PowerUps.hpp"
#include "server/tables/Shot.hpp"
#include "server/tables/Table.hpp"
#include "server/tables/TableSettings.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace server::tables {

// A duel: a table of two seats whose players race for the larger virtual cash within
// Config::SOLO_DURATION.
//
// Phases: Waiting (one player; the sea swims, shots are dropped) -> CountingDown (the second
// player sat down; TableSettings::duelCountdownMs, the client's count-down and versus intro)
// -> Running ("OnNewState" to both seats; shots, power-ups and bombs count) -> Ended ("OnEndSolo"
// {"winner", "winCash"}; the players leave as their clients quit).
//
// Money (DuelPurse): a player's stake comes off the stored balance when they sit down and
// goes back when they leave before the duel runs. The seats play a virtual cash the store
// never sees. At the end the player with more virtual cash wins the prize; equal cash is a
// draw ("winner" empty, "winCash" 0) and each stake goes back. A player who leaves a running
// duel keeps their place: their virtual cash stays as it was, and the account's next duel
// "play" takes the seat back until the end; the end counts them present or not. Prizes and
// stakes given back go through BalanceWriter::Credit.
//
// The recorder (TableSettings::recorder) hears nothing of the virtual cash: a decided duel is
// one stay of each player ("roomType" Solo) whose result is the real money, the prize less the
// stake for the winner and the stake lost for the other. A draw or a duel called off changes
// no balance and is not told.
//
// The store, the writer, the feed, the items and the network must outlive it; not copyable
// or movable (the table's world refers to it). Main loop thread only; Join throws what the
// store throws, Tick what the world throws.
class DuelTable {
public:
    enum class Phase { Waiting, CountingDown, Running, Ended };
    enum class Joined { Seated, NoPlace, StakeNotCovered };

    // A duel of a room that hosts duels (DuelPurse gives it a stake and a virtual cash; the
    // caller checks), with its stake and virtual cash fixed for its life.
    DuelTable(std::int32_t roomIndex, std::int64_t stake, std::int64_t virtualCash, net::NetworkServer& network,
              accounts::AccountStore& store, BalanceWriter& balances, JackpotFeed& jackpots, items::ItemStore& items,
              const TableSettings& settings, std::int64_t nowMs);
    DuelTable(const DuelTable&) = delete;
    DuelTable& operator=(const DuelTable&) = delete;

    [[nodiscard]] Table& Seats() { return table_; }
    [[nodiscard]] const Table& Seats() const { return table_; }
    [[nodiscard]] Phase CurrentPhase() const { return phase_; }
    // Waiting for its second player.
    [[nodiscard]] bool TakesNewPlayer() const;
    // The account plays this running duel and has left its seat.
    [[nodiscard]] bool Awaits(std::int64_t userId) const;
    // The account sits here, or its stake is in the duel while it is undecided.
    [[nodiscard]] bool Holds(std::int64_t userId) const;
    // Nobody seated and nothing left to decide: the table may go.
    [[nodiscard]] bool Droppable() const;

    // Seats the account: back into its running duel, or as a new player whose stake is taken
    // now (StakeNotCovered when the stored balance does not cover it, nothing changed).
    [[nodiscard]] Joined Join(const net::ClientId& client, const accounts::Account& account, std::int64_t nowMs);
    // Shots, only while the duel runs; a duel has no auto-shoot, so every locked shot is a snipe.
    void Shoot(const net::ClientId& client, Shot shot);
    // A bomb, only while the duel runs (NotHere otherwise).
    [[nodiscard]] PowerUps::BombUse UseBomb(const net::ClientId& client, std::int32_t type);
    // The "state" reply, with the seconds the running duel has left ("remainTime", 0 otherwise).
    [[nodiscard]] Kestrum::NodeRef State(const net::ClientId& client, std::int64_t nowMs);
    // The client's seat may invite: the duel waits for its second player.
    [[nodiscard]] bool MayInvite(const net::ClientId& client) const;

    // Steps the world and moves the phases on: the play starts when the count-down is over,
    // and ends, decided and paid, SOLO_DURATION after.
    void Tick(std::int64_t nowMs);
    // Calls the duel off undecided (its world failed, the server stops): every stake goes
    // back, and the duel is over without "OnEndSolo".
    void CallOff();

private:
    // A player of the duel, kept while away from a running duel.
    struct Contender {
        std::int64_t userId = 0;
        std::string playerId;
        bool seated = true;
        // As the player left the running duel.
        std::int64_t cash = 0;
        std::int64_t cashGain = 0;
        items::ItemCounts freeUses;
    };

    void OnLeaving(const TableSeat& seat, const RozIz::Libs::Player& player);
    // The sea swims from the first player on, so every snapshot shows the fish.
    void StartTheSea();
    // Before the play: nobody idles out and the wave clock waits for the play.
    void HoldTheSea();
    void Start(std::int64_t nowMs);
    void End();
    [[nodiscard]] Contender* Find(std::int64_t userId);
    [[nodiscard]] std::int64_t CashOf(const Contender& contender);

    std::int64_t stake_;
    std::int64_t virtualCash_;
    accounts::AccountStore& store_;
    BalanceWriter& balances_;
    std::function<void(const TableStay&)> onStay_;
    std::int64_t countdownMs_;
    // Before the table: its leave events reach them.
    std::vector<Contender> contenders_;
    Phase phase_ = Phase::Waiting;
    std::int64_t startAtMs_ = 0;
    std::int64_t endAtMs_ = 0;
    Table table_;
};

} // namespace server::tables
