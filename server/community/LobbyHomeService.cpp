/*
 * Answers the lobby's requests by reading the community tables and turning the rows into JSON
 * replies. AddRoutes binds each request name to a private method. The methods that need the
 * database open a transaction, copy the rows into plain values, commit, and only then build the
 * reply. The version check uses nothing but the request and the settings.
 */
#include "server/community/LobbyHomeService.hpp"

#include "messaging/json/JSONArray.hpp"
#include "messaging/json/JSONObject.hpp"
#include "server/accounts/AccountStore.hpp"
#include "server/accounts/Replies.hpp"
#include "server/accounts/RequestFields.hpp"
#include "server/community/CommunityErrors.hpp"
#include "server/community/Events.hpp"
#include "server/community/PendingMessages.hpp"
#include "server/community/SlotJackpots.hpp"
#include "server/community/TableWins.hpp"

#include <limits>

namespace server::community {

using accounts::Replies;
using accounts::RequestFields;
using Kestrum::JSONArray;
using Kestrum::JSONObject;
using Kestrum::NodeRef;
using routing::Access;
using routing::ClientSession;

LobbyHomeService::LobbyHomeService(accounts::AccountStore& store, const Calendar& calendar,
                                   const CommunitySettings& settings)
    : store_(store), calendar_(calendar), settings_(settings) {}

// The handlers capture this, so the service must live as long as the routes can be called.
void LobbyHomeService::AddRoutes(routing::RouteTable& routes) {
    routes.AddRequest("getPendingMessages", Access::SignedIn, [this](ClientSession& client, const NodeRef&) {
        return TakePendingMessages(client.account.userId);
    });
    routes.AddRequest("getEvents", Access::Anyone, [this](ClientSession&, const NodeRef&) { return ListEvents(); });
    routes.AddRequest("getMessages", Access::Anyone, [this](ClientSession&, const NodeRef&) { return ListBigWins(); });
    routes.AddRequest("SL1", Access::Anyone,
                      [this](ClientSession&, const NodeRef& data) { return SlotCounters(data); });
    routes.AddRequest("checkVersion", Access::Anyone,
                      [this](ClientSession&, const NodeRef& data) { return CheckVersion(data); });
}

// The user id comes from the signed-in session and not from the request, so a client can fetch
// only its own messages.
NodeRef LobbyHomeService::TakePendingMessages(std::int64_t userId) {
    auto transaction = store_.Begin();
    const auto messages = PendingMessages::Take(transaction, userId);
    // Take deletes the rows it returns, so this commit is what makes them given out. Without it
    // the removal would not be kept.
    transaction.Commit();
    auto items = JSONArray::Make();
    for (const std::string& message : messages) {
        items->Add(Replies::Text(message)); // the client parses each item as JSON text
    }
    return Replies::Success(NodeRef(items));
}

NodeRef LobbyHomeService::ListEvents() {
    auto transaction = store_.Begin();
    // One clock reading decides for the whole list which events are running.
    const auto events = Events::Running(transaction, calendar_.NowMs());
    transaction.Commit();
    auto items = JSONArray::Make();
    for (const LobbyEvent& event : events) {
        auto item = JSONObject::Make();
        item->Add("Title", Replies::Text(event.title));
        item->Add("EventType", static_cast<std::int32_t>(event.type));
        item->Add("IsNew", event.isNew);
        item->Add("IsShow", true); // only the running events are listed
        item->Add("IsHot", event.isHot);
        // The two parts are joined with nothing between them, so bannerBaseUrl has to end with its
        // own slash.
        item->Add("UrlImage", Replies::Text(settings_.bannerBaseUrl + event.picture));
        item->Add("EventId", event.id);
        item->Add("JoinEvent", Replies::Text(event.link));
        item->Add("EventInfo", Replies::Text(event.info));
        // The dates are written by the server's calendar, so players see the same day whatever the
        // zone of their device.
        item->Add("dateStart", Replies::Text(calendar_.DateText(event.startMs)));
        item->Add("dateEnd", Replies::Text(calendar_.DateText(event.endMs)));
        items->Add(NodeRef(item));
    }
    return Replies::Success(NodeRef(items));
}

NodeRef LobbyHomeService::ListBigWins() {
    auto transaction = store_.Begin();
    // The limit is TickerEntries, so the reply holds at most 20 wins. With none stored, the client
    // gets a success with an empty list.
    const auto wins = TableWins::Recent(transaction, WinList::BigWins, TickerEntries);
    transaction.Commit();
    auto items = JSONArray::Make();
    for (const TableWin& win : wins) {
        auto item = JSONObject::Make();
        item->Add("nickname", Replies::Text(win.nickname));
        item->Add("cashGain", win.amount);
        item->Add("fishType", win.fishType);
        item->Add("tableIndex", win.room);
        items->Add(NodeRef(item));
    }
    return Replies::Success(NodeRef(items));
}

NodeRef LobbyHomeService::SlotCounters(const NodeRef& data) {
    // "Blind" (the bet shown) is not read: every level's counter is answered.
    const auto name = RequestFields::Text(data, "name", MaxGameNameBytes);
    // A name that RequestFields does not yield is refused before a transaction is opened.
    if (!name) {
        return Replies::Failure(errors::Invalid);
    }
    auto transaction = store_.Begin();
    const auto counters = SlotJackpots::Of(transaction, *name);
    transaction.Commit();
    // A name without counters gets the same error as an unusable one, so a success carries at
    // least one jackpot.
    if (counters.empty()) {
        return Replies::Failure(errors::Invalid);
    }
    NodeRef reply = Replies::Success();
    for (const SlotJackpot& counter : counters) {
        // The bet level is part of the key: a counter with blind 100 and value 5000 becomes
        // "Jackpot100": 5000.
        reply->Add("Jackpot" + std::to_string(counter.blind), counter.value);
    }
    return reply;
}

NodeRef LobbyHomeService::CheckVersion(const NodeRef& data) const {
    const auto version = RequestFields::Long(data, "vcode");
    // Versions are held to 0 up to the largest 32-bit number, the range of the setting they are
    // compared with.
    if (!version || *version < 0 || *version > std::numeric_limits<std::int32_t>::max()) {
        return Replies::Failure(errors::Invalid);
    }
    // The lowest allowed version itself passes: with minClientVersion 7, a client sending 7
    // succeeds and one sending 6 gets Outdated.
    NodeRef reply = *version >= settings_.minClientVersion ? Replies::Success() : Replies::Failure(errors::Outdated);
    // Added to the success and the Outdated reply alike, while the Invalid reply above goes out
    // without it.
    reply->Add("url", Replies::Text(settings_.updateUrl));
    return reply;
}

} // namespace server::community
