/*
 * Serves the player's mailbox and takes in feedback. Each handler passes the user id of the
 * signed-in session to a private method, which checks the request fields first, then does its
 * database work in one transaction and turns the outcome into a reply. Reading and deleting share
 * one method, and feedback texts are cleaned before they are stored.
 */
#include "server/community/MailboxService.hpp"

#include "messaging/json/JSONArray.hpp"
#include "messaging/json/JSONObject.hpp"
#include "server/accounts/AccountStore.hpp"
#include "server/accounts/Replies.hpp"
#include "server/accounts/RequestFields.hpp"
#include "server/community/Announcements.hpp"
#include "server/community/CommunityErrors.hpp"
#include "server/community/Feedback.hpp"
#include "server/tables/ChatLine.hpp"

#include <algorithm>
#include <limits>
#include <string>

namespace server::community {

using accounts::Replies;
using accounts::RequestFields;
using Kestrum::JSONArray;
using Kestrum::JSONObject;
using Kestrum::NodeRef;
using routing::Access;
using routing::ClientSession;

namespace {

// Builds the JSON array for one list, in the order given. An empty list gives an empty array, so
// both keys of the reply are present even for an empty mailbox.
[[nodiscard]] NodeRef ListOf(const std::vector<Announcement>& announcements) {
    auto items = JSONArray::Make();
    for (const Announcement& announcement : announcements) {
        auto item = JSONObject::Make();
        // Ids go out as 32-bit numbers, which is why Mark accepts no larger "Id" back.
        item->Add("Id", static_cast<std::int32_t>(announcement.id));
        item->Add("Time", Replies::Text(Calendar::UtcTimeText(announcement.createdMs)));
        item->Add("Content", Replies::Text(announcement.content));
        item->Add("Type", static_cast<std::int32_t>(announcement.type));
        item->Add("Stat", static_cast<std::int32_t>(announcement.stat));
        items->Add(NodeRef(item));
    }
    return items;
}

// Line breaks and tabs of a multi-line input become spaces; any other control character, or
// text that is not UTF-8, refuses the feedback.
[[nodiscard]] std::optional<std::string> CleanFeedback(std::string text, std::size_t maxBytes) {
    // Must come before the check below, which refuses control characters. One byte replaces one
    // byte, so the length does not change.
    std::ranges::replace_if(
        text, [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    // all_of is true for an empty text as well, so both an empty text and one made only of spaces,
    // or of line breaks turned into spaces, are refused.
    if (!tables::ChatLine::IsRelayable(text, maxBytes) || std::ranges::all_of(text, [](char c) { return c == ' '; })) {
        return std::nullopt;
    }
    return text;
}

} // namespace

MailboxService::MailboxService(accounts::AccountStore& store, const Calendar& calendar,
                               const CommunitySettings& settings)
    : store_(store), calendar_(calendar), settings_(settings) {}

void MailboxService::AddRoutes(routing::RouteTable& routes) {
    routes.AddRequest("getAnnouncement", Access::SignedIn,
                      [this](ClientSession& client, const NodeRef&) { return List(client.account.userId); });
    // The last argument picks the mark: false for read here, true for deleted in the next route.
    routes.AddRequest("readAnnouncement", Access::SignedIn, [this](ClientSession& client, const NodeRef& data) {
        return Mark(client.account.userId, data, false);
    });
    routes.AddRequest("delAnnouncement", Access::SignedIn, [this](ClientSession& client, const NodeRef& data) {
        return Mark(client.account.userId, data, true);
    });
    routes.AddRequest("feedback", Access::SignedIn, [this](ClientSession& client, const NodeRef& data) {
        return SendFeedback(client.account.userId, data);
    });
}

NodeRef MailboxService::List(std::int64_t userId) {
    auto lists = JSONObject::Make();
    // Both lists are read in one transaction, so they show the same state of the database.
    auto transaction = store_.Begin();
    lists->Add("all", ListOf(Announcements::ForEverybody(transaction, userId)));
    lists->Add("me", ListOf(Announcements::ForPlayer(transaction, userId)));
    transaction.Commit();
    return Replies::Success(NodeRef(lists));
}

NodeRef MailboxService::Mark(std::int64_t userId, const NodeRef& data, bool deleted) {
    const auto id = RequestFields::Long(data, "Id");
    // Ids start at 1, so zero, negative and missing values are refused without touching the
    // database.
    if (!id || *id <= 0 || *id > std::numeric_limits<std::int32_t>::max()) {
        return Replies::Failure(errors::Invalid);
    }
    auto transaction = store_.Begin();
    const bool marked =
        Announcements::Mark(transaction, userId, *id, deleted ? AnnouncementStat::Deleted : AnnouncementStat::Read);
    transaction.Commit();
    // A false from Mark is reported as NoAnnouncement and not as a malformed request, so the
    // client can tell the two apart.
    return marked ? Replies::Success() : Replies::Failure(errors::NoAnnouncement);
}

NodeRef MailboxService::SendFeedback(std::int64_t userId, const NodeRef& data) {
    const auto content = RequestFields::Text(data, "content", settings_.feedbackMaxBytes);
    // A missing content skips the cleaning and ends in the same Invalid reply as a text the
    // cleaning refuses.
    const auto clean = content ? CleanFeedback(*content, settings_.feedbackMaxBytes) : std::nullopt;
    if (!clean) {
        return Replies::Failure(errors::Invalid);
    }
    // Read once and used for both the day and the stored time, so a text sent around midnight
    // cannot be counted on one day and stamped with the next.
    const std::int64_t now = calendar_.NowMs();
    auto transaction = store_.Begin();
    // A refused text stores nothing, and the commit that follows then has no change to keep.
    const bool kept = Feedback::Add(transaction, userId, calendar_.DayOf(now), settings_.feedbackPerDay, *clean, now);
    transaction.Commit();
    return kept ? Replies::Success() : Replies::Failure(errors::TooMuchFeedback);
}

} // namespace server::community
