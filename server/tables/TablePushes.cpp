/*
 * Turns world events and player records into push bodies whose texts are explicit String nodes.
 * Events are rewritten through the small typing helpers, while joins and chat lines are built as
 * new objects. Snapshots get the same treatment for each record in their player list, so a player
 * reads alike in a join and in a snapshot.
 */
#include "server/tables/TablePushes.hpp"

#include "messaging/json/JSONArray.hpp"
#include "messaging/json/JSONData.hpp"
#include "messaging/json/JSONObject.hpp"
#include "server/accounts/Replies.hpp"

#include <string>

namespace server::tables {

using accounts::Replies;
using Kestrum::JSONData;
using Kestrum::JSONObject;
using Kestrum::NodeRef;

namespace {

// Null when the node is no object, lacks the key or holds something other than a scalar there; the
// typing helpers below then skip the member and leave the node as it was.
[[nodiscard]] std::shared_ptr<JSONData> ScalarOf(const std::shared_ptr<JSONObject>& object, std::string_view key) {
    const NodeRef* member = object != nullptr ? object->Find(key) : nullptr;
    return member != nullptr ? member->As<JSONData>() : nullptr;
}

// A scalar member becomes a String of its text; it keeps its place.
void TypeAsText(const NodeRef& node, std::string_view key) {
    const auto object = node.As<JSONObject>();
    if (const auto scalar = ScalarOf(object, key)) {
        object->Add(std::string(key), Replies::Text(scalar->Value()));
    }
}

// An integer member becomes the String of its decimal digits.
void TypeAsDecimalText(const NodeRef& node, std::string_view key) {
    const auto object = node.As<JSONObject>();
    // A scalar that is not an integer stays untouched; an integer 1500 goes out as "1500".
    if (const auto scalar = ScalarOf(object, key); scalar != nullptr && scalar->IsInteger()) {
        object->Add(std::string(key), Replies::Text(std::to_string(scalar->IntegerData())));
    }
}

void TypePlayerRecordTexts(const NodeRef& record) {
    for (const char* key : {"playerId", "nickname", "avatar"}) {
        TypeAsText(record, key);
    }
}

} // namespace

NodeRef TablePushes::Shoot(const NodeRef& event) {
    TypeAsText(event, "playerId");
    TypeAsDecimalText(event, "cash");
    return event;
}

NodeRef TablePushes::ObjectDie(const NodeRef& event) {
    TypeAsText(event, "playerId");
    TypeAsDecimalText(event, "value");
    return event;
}

NodeRef TablePushes::NamingPlayer(const NodeRef& event) {
    TypeAsText(event, "playerId");
    return event;
}

NodeRef TablePushes::PlayerJson(const RozIz::Libs::Player& player) {
    NodeRef json = player.ToJson();
    TypePlayerRecordTexts(json);
    return json;
}

NodeRef TablePushes::EnterPlayer(const RozIz::Libs::Player& player) {
    auto push = JSONObject::Make();
    push->Add("playerId", Replies::Text(player.PlayerId));
    push->Add("posIndex", player.PosIndex);
    // The nested record carries a playerId of its own, so it is typed separately from the one
    // added above.
    push->Add("data", PlayerJson(player));
    return push;
}

NodeRef TablePushes::Chat(std::string_view playerId, std::string_view msg) {
    auto push = JSONObject::Make();
    push->Add("playerId", Replies::Text(playerId));
    push->Add("msg", Replies::Text(msg));
    return push;
}

void TablePushes::TypePlayerTexts(const NodeRef& snapshot) {
    const auto object = snapshot.As<JSONObject>();
    const NodeRef* member = object != nullptr ? object->Find("players") : nullptr;
    const auto players = member != nullptr ? member->As<Kestrum::JSONArray>() : nullptr;
    if (players == nullptr) {
        return;
    }
    // The list shares its nodes with the snapshot, so retyping a record here changes the snapshot
    // the caller holds.
    for (const NodeRef& record : players->List()) {
        TypePlayerRecordTexts(record);
    }
}

} // namespace server::tables
