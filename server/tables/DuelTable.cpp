/*
 * Runs a two-seat duel as a phase machine around a Table: Join takes the stake, seats the player
 * and starts the count-down with the second one, Tick starts and ends the play, and End or CallOff
 * settles the money. The table reports leaves back through OnLeaving, which gives the stake back
 * before the play and saves the player's state during it. contenders_ lists whose stakes are in
 * the duel, so an entry is added only once the stake is taken and the seat given.
 */
#include "server/tables/DuelTable.hpp"

#include "messaging/json/JSONObject.hpp"
#include "server/accounts/Replies.hpp"
#include "server/tables/DuelPurse.hpp"
#include "server/tables/TablesLog.hpp"
#include "world/Config.hpp"

#include <algorithm>
#include <cmath>

namespace server::tables {

using Kestrum::NodeRef;
using RozIz::Libs::Config;
using RozIz::Libs::State;

namespace {

// The duel's length in ms, at least 0.
[[nodiscard]] std::int64_t DurationMs() {
    // An infinite or NaN setting counts as 0, and 86400 seconds is the most, which keeps the
    // conversion to an integer in range.
    const double seconds = std::isfinite(Config::SOLO_DURATION) ? std::max(0.0F, Config::SOLO_DURATION) : 0.0;
    return static_cast<std::int64_t>(std::min(seconds, 86400.0) * 1000);
}

} // namespace

DuelTable::DuelTable(std::int32_t roomIndex, std::int64_t stake, std::int64_t virtualCash, net::NetworkServer& network,
                     accounts::AccountStore& store, BalanceWriter& balances, JackpotFeed& jackpots,
                     items::ItemStore& items, const TableSettings& settings, std::int64_t nowMs)
    : stake_(stake),
      virtualCash_(virtualCash),
      store_(store),
      balances_(balances),
      onStay_(settings.recorder.onStay),
      countdownMs_(std::max<std::int64_t>(0, settings.duelCountdownMs)),
      table_(roomIndex, RozIz::Libs::TableRoomType::Solo, network, balances, jackpots, items, settings, nowMs) {
    // The callback keeps this, one more reason the duel must stay at one address.
    table_.OnLeaving([this](const TableSeat& seat, const RozIz::Libs::Player& player) { OnLeaving(seat, player); });
}

bool DuelTable::TakesNewPlayer() const { return phase_ == Phase::Waiting && contenders_.size() < 2; }

bool DuelTable::Awaits(std::int64_t userId) const {
    return phase_ == Phase::Running && std::ranges::any_of(contenders_, [&](const Contender& contender) {
               return contender.userId == userId && !contender.seated;
           });
}

// A player still seated after the end is held until the seat empties; a player away from a running
// duel is held through contenders_.
bool DuelTable::Holds(std::int64_t userId) const {
    return table_.SeatOfUser(userId) != nullptr ||
           (phase_ != Phase::Ended && std::ranges::find(contenders_, userId, &Contender::userId) != contenders_.end());
}

// A running duel with both seats empty must stay, as its end still has a prize or stakes to pay.
bool DuelTable::Droppable() const { return table_.IsEmpty() && (phase_ == Phase::Waiting || phase_ == Phase::Ended); }

// The pointer is into contenders_ and is good only until an entry is added or erased.
DuelTable::Contender* DuelTable::Find(std::int64_t userId) {
    const auto found = std::ranges::find(contenders_, userId, &Contender::userId);
    return found != contenders_.end() ? &*found : nullptr;
}

DuelTable::Joined DuelTable::Join(const net::ClientId& client, const accounts::Account& account, std::int64_t nowMs) {
    Contender* returning = Find(account.id);
    if (returning != nullptr) {
        // Coming back takes no second stake, and the saved cash, cash gain and free uses go back
        // to the seat. An account that still sits here gets NoPlace.
        if (!Awaits(account.id) ||
            !table_.Seat(
                client, account,
                {.virtualCash = returning->cash, .cashGain = returning->cashGain, .freeUses = returning->freeUses})) {
            return Joined::NoPlace;
        }
        returning->seated = true;
        StartTheSea();
        Log("user " + std::to_string(account.id) + " came back to the duel at table " + std::to_string(table_.Id()));
        return Joined::Seated;
    }
    if (!TakesNewPlayer()) {
        return Joined::NoPlace;
    }
    // The stake is taken before the seat, so nobody sits in a duel unpaid; if the seating then
    // fails, it is credited back below. A throw from the store leaves the duel as it was.
    if (stake_ > 0) {
        const accounts::BalanceResult debit = store_.TryDebit(account.id, stake_);
        if (!debit.Ok()) {
            return debit.status == accounts::BalanceStatus::Insufficient ? Joined::StakeNotCovered : Joined::NoPlace;
        }
    }
    if (!table_.Seat(client, account,
                     {.virtualCash = virtualCash_, .cashGain = 0, .freeUses = DuelPurse::FreeUses()})) {
        static_cast<void>(balances_.Credit(account.id, stake_));
        return Joined::NoPlace;
    }
    contenders_.push_back(
        {.userId = account.id, .playerId = account.username, .seated = true, .cash = 0, .cashGain = 0, .freeUses = {}});
    StartTheSea();
    Log("user " + std::to_string(account.id) + " staked " + std::to_string(stake_) + " on the duel at table " +
        std::to_string(table_.Id()));
    // A player leaving in the count-down sets the phase back to Waiting, so the next second player
    // gets a full count-down.
    if (contenders_.size() == 2) {
        phase_ = Phase::CountingDown;
        startAtMs_ = nowMs + countdownMs_;
    }
    return Joined::Seated;
}

void DuelTable::OnLeaving(const TableSeat& seat, const RozIz::Libs::Player& player) {
    Contender* leaving = Find(seat.userId);
    if (leaving == nullptr) {
        return;
    }
    switch (phase_) {
    case Phase::Running:
        // The entry stays, with what Join needs to restore the seat and what CashOf counts at the
        // end.
        leaving->seated = false;
        leaving->cash = player.Cash;
        leaving->cashGain = player.CashGain;
        leaving->freeUses = seat.powerUps.FreeUses();
        return;
    case Phase::Ended:
        leaving->seated = false;
        return;
    case Phase::Waiting:
    case Phase::CountingDown:
        break;
    }
    // Before the play: the stake goes back and the other player waits again.
    const std::int64_t userId = leaving->userId;
    // userId is a copy because the erase invalidates leaving.
    std::erase_if(contenders_, [&](const Contender& contender) { return contender.userId == userId; });
    phase_ = Phase::Waiting;
    static_cast<void>(balances_.Credit(userId, stake_));
}

void DuelTable::Shoot(const net::ClientId& client, Shot shot) {
    if (phase_ == Phase::Running) {
        shot.isAuto = false;
        table_.Shoot(client, shot);
    }
}

PowerUps::BombUse DuelTable::UseBomb(const net::ClientId& client, std::int32_t type) {
    return phase_ == Phase::Running ? table_.UseBomb(client, type) : PowerUps::BombUse::NotHere;
}

NodeRef DuelTable::State(const net::ClientId& client, std::int64_t nowMs) {
    float remainS = 0;
    if (phase_ == Phase::Running) {
        // Bounded both ways: a late step does not show a negative time, and a clock set back does
        // not show more than the configured length. With the end at 90000 and now at 60500 it is
        // 29.5.
        remainS =
            std::clamp(static_cast<float>(endAtMs_ - nowMs) / 1000, 0.0F, static_cast<float>(DurationMs()) / 1000);
    }
    return table_.State(client, remainS);
}

bool DuelTable::MayInvite(const net::ClientId& client) const {
    return phase_ == Phase::Waiting && table_.SeatOf(client) != nullptr;
}

void DuelTable::StartTheSea() {
    RozIz::Libs::GameRozIz& world = table_.World();
    // Runs on every successful join, but the fish are put in only while the world is Waiting, so a
    // later player does not restart the sea.
    if (world.WorldState == State::Waiting) {
        world.initFish();
        world.WorldState = State::Playing;
        world.waveLength = Config::PLAYING_WAVE_DURATION;
    }
}

// Tick calls this after each step before the play, so idle time and the wave clock get no further
// than one step.
void DuelTable::HoldTheSea() {
    RozIz::Libs::GameRozIz& world = table_.World();
    for (int seat = 0; seat < RozIz::Libs::GameRozIz::Seats; ++seat) {
        if (RozIz::Libs::Player* player = world.PlayerAt(seat)) {
            player->IdleTimeS = 0; // nobody may shoot yet
        }
    }
    if (world.WorldState == State::Playing) {
        world.waveLength = Config::PLAYING_WAVE_DURATION;
    }
}

void DuelTable::Tick(std::int64_t nowMs) {
    // The step comes first, so a player who leaves during it has already moved the phase back and
    // the count-down does not start the play with one seat.
    table_.Step(nowMs);
    switch (phase_) {
    case Phase::Waiting:
        HoldTheSea();
        break;
    case Phase::CountingDown:
        HoldTheSea();
        if (nowMs >= startAtMs_) {
            Start(nowMs);
        }
        break;
    case Phase::Running:
        if (nowMs >= endAtMs_) {
            End();
        }
        break;
    case Phase::Ended:
        break;
    }
}

void DuelTable::Start(std::int64_t nowMs) {
    phase_ = Phase::Running;
    endAtMs_ = nowMs + DurationMs();
    RozIz::Libs::GameRozIz& world = table_.World();
    world.waveLength = Config::PLAYING_WAVE_DURATION;
    auto push = Kestrum::JSONObject::Make();
    push->Add("state", static_cast<std::int32_t>(world.WorldState));
    table_.PushToAll("OnNewState", push);
    Log("duel at table " + std::to_string(table_.Id()) + " started");
}

std::int64_t DuelTable::CashOf(const Contender& contender) {
    if (contender.seated) {
        // A seated player's cash is live in the world; the saved figure is taken only on leaving.
        if (const RozIz::Libs::Player* player = table_.World().getPlayer(contender.playerId)) {
            return player->Cash;
        }
    }
    return contender.cash;
}

void DuelTable::End() {
    if (contenders_.size() != 2) {
        CallOff(); // a running duel always has its two players
        return;
    }
    const Contender& first = contenders_[0];
    const Contender& second = contenders_[1];
    const std::int64_t firstCash = CashOf(first);
    const std::int64_t secondCash = CashOf(second);
    const Contender* winner = firstCash > secondCash ? &first : secondCash > firstCash ? &second : nullptr;
    const std::int64_t prize = winner != nullptr ? DuelPurse::PrizeOf(stake_) : 0;
    // Set before any payment: from here CallOff and OnLeaving give no stake back, so nothing is
    // paid twice.
    phase_ = Phase::Ended;
    if (winner != nullptr) {
        static_cast<void>(balances_.Credit(winner->userId, prize));
        // With a stake of 100 and a fee rate of 0.25 the prize is 150: the winner is told +50 and
        // the loser -100.
        for (const Contender& contender : contenders_) {
            if (onStay_) {
                // The prize is at most both stakes, so the result fits.
                onStay_({.userId = contender.userId,
                         .room = table_.RoomIndex(),
                         .roomType = RozIz::Libs::TableRoomType::Solo,
                         .cashChange = &contender == winner ? prize - stake_ : -stake_});
            }
        }
    } else {
        static_cast<void>(balances_.Credit(first.userId, stake_));
        static_cast<void>(balances_.Credit(second.userId, stake_));
    }
    auto push = Kestrum::JSONObject::Make();
    push->Add("winner", accounts::Replies::Text(winner != nullptr ? winner->playerId : ""));
    push->Add("winCash", prize);
    table_.PushToAll("OnEndSolo", push);
    Log("duel at table " + std::to_string(table_.Id()) + " ended " + std::to_string(firstCash) + " to " +
        std::to_string(secondCash) + ": " +
        (winner != nullptr ? "user " + std::to_string(winner->userId) + " won " + std::to_string(prize)
                           : std::string("a draw, the stakes given back")));
}

void DuelTable::CallOff() {
    if (phase_ == Phase::Ended) {
        return;
    }
    // The entries stay in contenders_, and this phase keeps a later leave from crediting the stake
    // again.
    phase_ = Phase::Ended;
    for (const Contender& contender : contenders_) {
        static_cast<void>(balances_.Credit(contender.userId, stake_));
    }
    Log("duel at table " + std::to_string(table_.Id()) + " called off: the stakes given back");
}

} // namespace server::tables
