/*
 * Writes what happens at the tables into the community's stored lists. The tables call the two
 * functions handed out by Hooks; OnStay feeds the game history and the rankings, OnPayout one of
 * the two win lists. Each does its storing inside Logged, so an exception thrown there ends in the
 * debug log instead of reaching the table.
 */
#include "server/community/PlayRecorder.hpp"

#include "platform/log/Log.hpp"
#include "server/accounts/AccountStore.hpp"
#include "server/community/GameHistory.hpp"
#include "server/community/PlayerNames.hpp"
#include "server/community/Rankings.hpp"
#include "server/community/TableWins.hpp"

#include <exception>
#include <string>

namespace server::community {
namespace {

using RozIz::Libs::TableRoomType;

// The history's "Type": 0 an open table, 1 a duel.
[[nodiscard]] std::int32_t HistoryMode(TableRoomType type) { return type == TableRoomType::Solo ? 1 : 0; }

// Runs the work and swallows whatever it throws; an exception raised before Commit skips the
// commit. The second handler is for exceptions not derived from std::exception, which have no text
// to log.
template <class Work>
void Logged(std::string_view what, std::int64_t userId, Work&& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        platform::log::Debug("community: " + std::string(what) + " of user " + std::to_string(userId) +
                             " not recorded: " + failure.what());
    } catch (...) {
        platform::log::Debug("community: " + std::string(what) + " of user " + std::to_string(userId) +
                             " not recorded");
    }
}

} // namespace

PlayRecorder::PlayRecorder(accounts::AccountStore& store, const Calendar& calendar, const CommunitySettings& settings)
    : store_(store), calendar_(calendar), settings_(settings) {}

void PlayRecorder::OnStay(const tables::TableStay& stay) {
    // A result of exactly 0 leaves no history row and doesn't touch the rankings, so the time that
    // settles a tie there stays as it was.
    if (stay.cashChange == 0) {
        return; // sat down and left without playing
    }
    Logged("a stay", stay.userId, [&] {
        // The clock is read once, so the history row and both rankings refer to the same moment.
        // The whole result counts for the week and month of this moment, even if the stay began in
        // an earlier one.
        const std::int64_t now = calendar_.NowMs();
        const std::int64_t today = calendar_.DayOf(now);
        auto transaction = store_.Begin();
        GameHistory::Add(
            transaction, stay.userId,
            {.mode = HistoryMode(stay.roomType), .room = stay.room, .cashChange = stay.cashChange, .createdMs = now});
        for (const RankingKey ranking : {RankingKey{RankingPeriod::Week, Calendar::WeekOf(today)},
                                         RankingKey{RankingPeriod::Month, Calendar::MonthOf(today)}}) {
            Rankings::Add(transaction, ranking, stay.userId, stay.cashChange, now);
        }
        transaction.Commit();
    });
}

void PlayRecorder::OnPayout(const tables::TablePayout& payout) {
    const bool jackpot = payout.kind == tables::PayoutKind::Jackpot;
    // A jackpot is listed whatever its amount and never as a big win too. With bigWinMin at 1000,
    // another payout of 1000 is listed and one of 999 is dropped.
    const bool big = payout.amount >= settings_.bigWinMin && !jackpot;
    if (!jackpot && !big) {
        return;
    }
    Logged("a win", payout.userId, [&] {
        // The name is fixed as shown at the time of the win; the list stores it with the row.
        const TableWin win{.userId = payout.userId,
                           .nickname = PlayerNames::Shown(payout.nickname, payout.userId),
                           .room = payout.room,
                           .fishType = payout.fishType,
                           .amount = payout.amount,
                           .createdMs = calendar_.NowMs()};
        auto transaction = store_.Begin();
        TableWins::Add(transaction, jackpot ? WinList::Jackpots : WinList::BigWins, win);
        transaction.Commit();
    });
}

tables::TableRecorder PlayRecorder::Hooks() {
    // Both functions hold the address of this recorder, so they keep calling this very object and
    // not a copy of it.
    return {.onPayout = [this](const tables::TablePayout& payout) { OnPayout(payout); },
            .onStay = [this](const tables::TableStay& stay) { OnStay(stay); }};
}

} // namespace server::community
