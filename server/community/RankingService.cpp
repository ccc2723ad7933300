/*
 * Serves the ranking and history requests by reading stored totals, wins and stays and shaping
 * them into JSON. Week and month share their handlers: the route picks the period, and Current
 * turns it into the key of the running week or month. Requests about the player's own data take
 * the user id from the session and ignore the request data. Each handler does its reads in one
 * transaction.
 */
#include "server/community/RankingService.hpp"

#include "messaging/json/JSONArray.hpp"
#include "messaging/json/JSONObject.hpp"
#include "server/accounts/AccountStore.hpp"
#include "server/accounts/Replies.hpp"
#include "server/accounts/RequestFields.hpp"
#include "server/community/CommunityErrors.hpp"
#include "server/community/GameHistory.hpp"
#include "server/community/PlayerNames.hpp"
#include "server/community/TableWins.hpp"

#include <algorithm>

namespace server::community {

using accounts::Replies;
using accounts::RequestFields;
using Kestrum::JSONArray;
using Kestrum::JSONObject;
using Kestrum::NodeRef;
using routing::Access;
using routing::ClientSession;

namespace {

// A requested row count: at least 1, at most the rows a screen has.
[[nodiscard]] std::optional<std::int64_t> Limit(const NodeRef& data) {
    // A missing, zero or negative count gives nothing, which the callers answer with Invalid. A
    // count that is too large is cut instead of refused: 200 becomes 50.
    const auto limit = RequestFields::Long(data, "limit");
    if (!limit || *limit <= 0) {
        return std::nullopt;
    }
    return std::min(*limit, RankingService::ListMax);
}

} // namespace

RankingService::RankingService(accounts::AccountStore& store, const Calendar& calendar)
    : store_(store), calendar_(calendar) {}

void RankingService::AddRoutes(routing::RouteTable& routes) {
    routes.AddRequest("topWeek", Access::SignedIn,
                      [this](ClientSession&, const NodeRef& data) { return Top(RankingPeriod::Week, data); });
    routes.AddRequest("topMonth", Access::SignedIn,
                      [this](ClientSession&, const NodeRef& data) { return Top(RankingPeriod::Month, data); });
    routes.AddRequest("topWeekRank", Access::SignedIn, [this](ClientSession& client, const NodeRef&) {
        return OwnPlace(RankingPeriod::Week, client.account.userId);
    });
    routes.AddRequest("topMonthRank", Access::SignedIn, [this](ClientSession& client, const NodeRef&) {
        return OwnPlace(RankingPeriod::Month, client.account.userId);
    });
    routes.AddRequest("getJackpotHistory", Access::SignedIn,
                      [this](ClientSession&, const NodeRef& data) { return JackpotHistory(data); });
    routes.AddRequest("getBcHistory", Access::SignedIn,
                      [this](ClientSession& client, const NodeRef&) { return OwnHistory(client.account.userId); });
}

RankingKey RankingService::Current(RankingPeriod period) const {
    // The day is read anew for each request, so the lists move on to the next week or month by
    // themselves; the old totals remain under their old keys.
    const std::int64_t today = calendar_.Today();
    return {period, period == RankingPeriod::Week ? Calendar::WeekOf(today) : Calendar::MonthOf(today)};
}

NodeRef RankingService::Top(RankingPeriod period, const NodeRef& data) {
    const auto limit = Limit(data);
    // Pages count from 0, so index 2 with a limit of 20 starts at place 40.
    const auto index = RequestFields::Long(data, "index");
    if (!limit || !index || *index < 0) {
        return Replies::Failure(errors::Invalid);
    }
    auto items = JSONArray::Make();
    // The division can't be by zero, as Limit gives at least 1. With a limit of 50, 1000 / 50 = 20
    // lets pages 0 to 19 through, the last from offset 950. With a limit of 30 the quotient is 33,
    // so page 32 is the last and ends at place 989. The answer past it is an empty success, not an
    // error.
    if (*index >= DeepestPlace / *limit) {
        return Replies::Success(NodeRef(items)); // past the deepest page: nothing, and no product to overflow
    }
    const RankingKey ranking = Current(period);
    auto transaction = store_.Begin();
    for (const RankingEntry& entry : Rankings::Top(transaction, ranking, *index * *limit, *limit)) {
        const auto account = transaction.Find(entry.userId);
        // A total whose account isn't found is left out but still takes its place in the ranking,
        // so a page can hold fewer rows than asked for without being the last.
        if (!account) {
            continue;
        }
        auto item = JSONObject::Make();
        // Name, avatar and level are read from the account now, so a new nickname shows at once;
        // "cash" is the total of the period, not the account's balance.
        item->Add("nickname", Replies::Text(PlayerNames::Shown(account->nickname, account->id)));
        item->Add("avatar", Replies::Text(account->avatar));
        item->Add("level", account->level);
        item->Add("cash", entry.total);
        items->Add(NodeRef(item));
    }
    transaction.Commit();
    return Replies::Success(NodeRef(items));
}

NodeRef RankingService::OwnPlace(RankingPeriod period, std::int64_t userId) {
    const RankingKey ranking = Current(period);
    auto own = JSONObject::Make();
    auto transaction = store_.Begin();
    const auto account = transaction.Find(userId);
    // Places count from 0, so the leader gets 0, and -1 means not ranked. This reads the same
    // order as Top, within the same transaction as the total below.
    own->Add("rank", Rankings::PlaceOf(transaction, ranking, userId).value_or(-1));
    own->Add("nickname", Replies::Text(PlayerNames::Shown(account ? account->nickname : "", userId)));
    // Can be negative: a player who lost 300 overall this week gets rank -1 and cash -300.
    own->Add("cash", Rankings::TotalOf(transaction, ranking, userId));
    transaction.Commit();
    return Replies::Success(NodeRef(own));
}

NodeRef RankingService::JackpotHistory(const NodeRef& data) {
    const auto limit = Limit(data);
    if (!limit) {
        return Replies::Failure(errors::Invalid);
    }
    auto transaction = store_.Begin();
    const auto wins = TableWins::Recent(transaction, WinList::Jackpots, *limit);
    // The rows are already in memory, so the transaction ends before the reply is built.
    transaction.Commit();
    auto items = JSONArray::Make();
    for (const TableWin& win : wins) {
        auto item = JSONObject::Make();
        item->Add("time", Replies::Text(Calendar::UtcTimeText(win.createdMs)));
        item->Add("blind", win.room);
        // This is the name stored with the win; unlike in Top, a later change of nickname doesn't
        // alter it.
        item->Add("nickname", Replies::Text(win.nickname));
        item->Add("cash", win.amount);
        items->Add(NodeRef(item));
    }
    return Replies::Success(NodeRef(items));
}

NodeRef RankingService::OwnHistory(std::int64_t userId) {
    auto transaction = store_.Begin();
    // The request carries no limit here; how many rows come back is up to GameHistory::Recent.
    const auto records = GameHistory::Recent(transaction, userId);
    transaction.Commit();
    auto items = JSONArray::Make();
    for (const GameRecord& record : records) {
        auto item = JSONObject::Make();
        // The keys are capitalised in this reply, while JackpotHistory uses "time" and "cash".
        // JSON keys are case-sensitive, so the two row builders can't simply be merged.
        item->Add("Time", Replies::Text(Calendar::UtcTimeText(record.createdMs)));
        item->Add("Type", record.mode);
        item->Add("TableBlind", record.room);
        item->Add("Cash", record.cashChange);
        items->Add(NodeRef(item));
    }
    return Replies::Success(NodeRef(items));
}

} // namespace server::community
