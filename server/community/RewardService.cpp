/*
 * Serves the free-gold popup: daily check-ins, their reward table and the record of watched video
 * ads. AddRoutes ties each request name to a private method, which works in one store transaction,
 * commits it and then builds the JSON reply. The two writing requests leave the decision and the
 * writes to RecordCheckIn and RecordView, which run inside the caller's transaction and hand back
 * a plain result struct. CheckIn and ViewFinished turn that struct into a success or failure
 * reply. Because check and write share a transaction, an exception before the commit stores
 * neither.
 */
#include "server/community/RewardService.hpp"

#include "messaging/json/JSONArray.hpp"
#include "messaging/json/JSONObject.hpp"
#include "server/accounts/AccountStore.hpp"
#include "server/accounts/Replies.hpp"
#include "server/accounts/RequestFields.hpp"
#include "server/community/AdViews.hpp"
#include "server/community/CheckIns.hpp"
#include "server/community/CommunityErrors.hpp"
#include "world/Config.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace server::community {

using Transaction = accounts::AccountStore::Transaction;
using accounts::Replies;
using accounts::RequestFields;
using Kestrum::JSONArray;
using Kestrum::JSONObject;
using Kestrum::NodeRef;
using routing::Access;
using routing::ClientSession;

namespace {

constexpr std::int64_t MaxInt64 = std::numeric_limits<std::int64_t>::max();

// Carries the outcome of RecordCheckIn to the reply. given and balance are filled in for CheckedIn
// alone; monthCount is set for every status and includes today's check-in if there is one.
struct CheckInResult {
    enum class Status { CheckedIn, Already, NoRoom } status = Status::CheckedIn;
    std::int64_t given = 0;
    std::int64_t balance = 0;
    std::int64_t monthCount = 0;
};

// The day of the month's first day.
[[nodiscard]] std::int64_t FirstOfMonth(std::int64_t day) { return day - (Calendar::DayOfMonth(day) - 1); }

// What the n-th check-in gives: its coins and its chest, saturating.
[[nodiscard]] std::int64_t Given(const std::optional<CheckInReward>& reward) {
    if (!reward) {
        return 0; // the table has no row for it
    }
    // The limit is tested by subtraction, because adding first could overflow, which is undefined
    // for signed integers. Cash 500 and bonus 200 give 700; cash MaxInt64 - 100 and bonus 200
    // exceed the limit and give MaxInt64. The test relies on a bonus of 0 or more.
    return reward->cash > MaxInt64 - reward->bonus ? MaxInt64 : reward->cash + reward->bonus;
}

// The gap the client waits between two videos of the kind.
[[nodiscard]] std::int64_t GapMs(std::size_t kind) {
    // Index 0 takes the first setting and any other index the second, so a further kind would
    // share the gap of kind 1 until it gets a case here.
    return kind == 0 ? RozIz::Libs::Config::TimeBetweenVideoAdsMs0 : RozIz::Libs::Config::TimeBetweenVideoAdsMs1;
}

// Today's check-in of the player with its reward, unless made already or the balance cannot
// take it (then nothing changes).
[[nodiscard]] CheckInResult RecordCheckIn(Transaction& transaction, std::int64_t userId, std::int64_t today,
                                          std::int64_t month, std::int64_t nowMs) {
    const auto days = CheckIns::DaysOfMonth(transaction, userId, month);
    const auto count = static_cast<std::int64_t>(days.size());
    // The search needs the days in ascending order; unsorted days could hide today's check-in.
    if (std::ranges::binary_search(days, today)) {
        return {.status = CheckInResult::Status::Already, .monthCount = count};
    }
    // The reward follows the number of check-ins this month, not the date: after check-ins on the
    // 3rd and the 7th, one on the 9th is the third and takes row 3.
    const std::int64_t given = Given(CheckIns::RewardFor(transaction, static_cast<std::int32_t>(count + 1)));
    // The credit goes before the check-in row because it can be refused: on NoRoom no row has been
    // written, so the player may try again the same day.
    const accounts::BalanceResult credited = transaction.Credit(userId, given);
    if (!credited.Ok()) {
        return {.status = CheckInResult::Status::NoRoom, .monthCount = count};
    }
    if (!CheckIns::Add(transaction, userId, today, month, given, nowMs)) {
        throw std::logic_error("a check-in of a day already checked in"); // rolls the credit back
    }
    return {.given = given, .balance = credited.balance, .monthCount = count + 1};
}

// When tooSoon is set, count and balance stay 0 and mean nothing; ViewFinished tests the flag
// before it reads them.
struct ViewResult {
    bool tooSoon = false;
    std::int64_t count = 0;
    std::int64_t balance = 0;
};

// A view of the kind, unless it comes within the gap after the last one.
[[nodiscard]] ViewResult RecordView(Transaction& transaction, std::int64_t userId, std::size_t kind, std::int64_t nowMs,
                                    std::int64_t today) {
    // kind is used as an index without a check here, so the caller must have bounded it by
    // AdKinds, as ViewFinished does.
    const AdView last = AdViews::Of(transaction, userId, today)[kind];
    // With a gap of 1000 ms and a last view at 5000, a view at 5999 is too soon and one at 6000
    // counts. A clock set back to before the last view lets the view through, rather than blocking
    // the player until the clock catches up.
    if (last.lastMs && nowMs >= *last.lastMs && nowMs - *last.lastMs < GapMs(kind)) {
        return {.tooSoon = true};
    }
    const std::int64_t count = AdViews::Add(transaction, userId, kind, nowMs, today);
    const auto account = transaction.Find(userId);
    return {.count = count, .balance = account ? account->cash : 0};
}

} // namespace

RewardService::RewardService(accounts::AccountStore& store, const Calendar& calendar)
    : store_(store), calendar_(calendar) {}

// The handlers capture this, so the service must stay alive as long as the routes can be called.
// The user id comes from the session, not from the request data.
void RewardService::AddRoutes(routing::RouteTable& routes) {
    routes.AddRequest("getDailyStatus", Access::SignedIn,
                      [this](ClientSession& client, const NodeRef&) { return Status(client.account.userId); });
    routes.AddRequest("getFreeGoldList", Access::SignedIn,
                      [this](ClientSession&, const NodeRef&) { return RewardTable(); });
    routes.AddRequest("getDailyItems", Access::SignedIn,
                      [this](ClientSession& client, const NodeRef&) { return CheckIn(client.account.userId); });
    // "type" is not read: both kinds are answered.
    routes.AddRequest("lastTimeViewAds", Access::SignedIn,
                      [this](ClientSession& client, const NodeRef&) { return LastViews(client.account.userId); });
    routes.AddRequest("viewAds", Access::SignedIn, [this](ClientSession& client, const NodeRef& data) {
        return ViewFinished(client.account.userId, data);
    });
}

// Builds one 0/1 cell per day of the current month by counting up from its first day. If today is
// day 1009 and the 10th, the first is day 1000; check-ins on days 1000 and 1004 set cells 0 and 4,
// and "dayGold" is 2.
NodeRef RewardService::Status(std::int64_t userId) {
    const std::int64_t today = calendar_.Today();
    const std::int64_t first = FirstOfMonth(today);
    auto transaction = store_.Begin();
    const auto days = CheckIns::DaysOfMonth(transaction, userId, Calendar::MonthOf(today));
    transaction.Commit();
    auto cells = JSONArray::Make();
    for (std::int32_t cell = 0; cell < Calendar::DaysInMonth(today); ++cell) {
        cells->Add(NodeRef(std::int32_t{std::ranges::binary_search(days, first + cell) ? 1 : 0}));
    }
    auto status = JSONObject::Make();
    status->Add("dayGold", static_cast<std::int32_t>(days.size()));
    status->Add("dayItem", NodeRef(cells));
    return Replies::Success(NodeRef(status));
}

// Reads the rows once, then looks up each position in memory, so their order does not matter. An
// entry is [count, cash, bonus]; without a row for 5, the fifth entry is [5, 0, 0]. The list has
// MonthCells entries even in a shorter month.
NodeRef RewardService::RewardTable() {
    auto transaction = store_.Begin();
    const auto rewards = CheckIns::Rewards(transaction);
    transaction.Commit();
    // Position p (from 1) is the p-th check-in: a count the table lacks gives nothing there.
    auto table = JSONArray::Make();
    for (std::int32_t count = 1; count <= MonthCells; ++count) {
        const auto row = std::ranges::find(rewards, count, &CheckInReward::count);
        auto entry = JSONArray::Make();
        entry->Add(NodeRef(count));
        entry->Add(NodeRef(row != rewards.end() ? row->cash : std::int64_t{0}));
        entry->Add(NodeRef(row != rewards.end() ? row->bonus : std::int64_t{0}));
        table->Add(NodeRef(entry));
    }
    return Replies::Success(NodeRef(table));
}

NodeRef RewardService::CheckIn(std::int64_t userId) {
    // The clock is read once and day and month are derived from it, so a request that straddles
    // midnight cannot record a timestamp of one day under another.
    const std::int64_t now = calendar_.NowMs();
    const std::int64_t today = calendar_.DayOf(now);
    const std::int64_t month = Calendar::MonthOf(today);
    auto transaction = store_.Begin();
    const CheckInResult result = RecordCheckIn(transaction, userId, today, month, now);
    transaction.Commit();
    NodeRef reply;
    switch (result.status) {
    case CheckInResult::Status::CheckedIn:
        reply = Replies::Success();
        reply->Add("add", result.given);
        reply->Add("cash", result.balance);
        break;
    case CheckInResult::Status::Already:
        // The client reads a "cash" below 0 as "checked in already today".
        reply = Replies::Failure(errors::Rewards::AlreadyCheckedIn);
        reply->Add("add", std::int64_t{-1});
        reply->Add("cash", std::int64_t{-1});
        break;
    case CheckInResult::Status::NoRoom:
        // Returns at once, so this failure carries none of the fields that the other two outcomes
        // share below.
        return Replies::Failure(errors::Rewards::NoRoom);
    }
    reply->Add("rf", std::int32_t{0}); // the check-ins give no power-ups
    reply->Add("sn", std::int32_t{0});
    reply->Add("day", static_cast<std::int32_t>(result.monthCount));
    return reply;
}

// A kind without a recorded view answers -1 as its time, which keeps it apart from a real
// timestamp. The two loops add all the times before the counts.
NodeRef RewardService::LastViews(std::int64_t userId) {
    auto transaction = store_.Begin();
    const auto views = AdViews::Of(transaction, userId, calendar_.Today());
    transaction.Commit();
    auto times = JSONObject::Make();
    for (std::size_t kind = 0; kind < AdKinds; ++kind) {
        times->Add("time" + std::to_string(kind), views[kind].lastMs.value_or(-1));
    }
    for (std::size_t kind = 0; kind < AdKinds; ++kind) {
        times->Add("count" + std::to_string(kind), views[kind].todayCount);
    }
    return Replies::Success(NodeRef(times));
}

NodeRef RewardService::ViewFinished(std::int64_t userId, const NodeRef& data) {
    const auto type = RequestFields::Long(data, "type");
    // A missing type and one outside 0 to AdKinds - 1 are refused before a transaction opens. The
    // check also makes the cast to an index valid, as a negative number would become a huge one.
    if (!type || *type < 0 || *type >= static_cast<std::int64_t>(AdKinds)) {
        return Replies::Failure(errors::Invalid);
    }
    const auto kind = static_cast<std::size_t>(*type);
    const std::int64_t now = calendar_.NowMs();
    const std::int64_t today = calendar_.DayOf(now);
    auto transaction = store_.Begin();
    const ViewResult recorded = RecordView(transaction, userId, kind, now, today);
    transaction.Commit();
    if (recorded.tooSoon) {
        return Replies::Failure(errors::Rewards::TooSoon);
    }
    NodeRef reply = Replies::Success();
    reply->Add("cash", recorded.balance);
    // No coins are credited for a view, so "cash" is the unchanged balance.
    reply->Add("add", std::int64_t{0});
    reply->Add("count", recorded.count);
    return reply;
}

} // namespace server::community
