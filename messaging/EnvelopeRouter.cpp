/*
 * Builds outgoing envelopes and matches incoming frames to them through a map from message id to
 * callback. MakeRequest stores an entry under a fresh id, and Dispatch takes it out again when a
 * frame carries that id. Id 0 is reserved for messages without a reply, in both directions.
 */
#include "messaging/EnvelopeRouter.hpp"

#include "messaging/MessageIds.hpp"
#include "messaging/json/JSONErrors.hpp"
#include "messaging/json/JSONObject.hpp"
#include "platform/log/Guarded.hpp"

namespace RozIz::Libs {

using Kestrum::JSONObject;
using Kestrum::NodeRef;

namespace {

// "data" as the handlers get it: never null, so no callee dereferences a missing payload.
[[nodiscard]] NodeRef DataAsObject(JSONObject& envelope) {
    if (const NodeRef* data = envelope.Find("data")) {
        if (data->As<JSONObject>() != nullptr) {
            return *data;
        }
        // The frame keeps its array or scalar; only the handler sees this empty object.
        return JSONObject::Make();
    }
    NodeRef added = JSONObject::Make();
    envelope.Add("data", added);
    return added;
}

} // namespace

EnvelopeRouter::EnvelopeRouter() : empty_(JSONObject::Make()) {}

NodeRef EnvelopeRouter::MakeEnvelope(std::string_view route, const NodeRef& body, int msgId) const {
    auto envelope = JSONObject::Make();
    // The same empty_ object serves each envelope without a body, so nobody may add to an outgoing
    // "data".
    envelope->Add("data", body.IsNullLike() ? empty_ : body);
    envelope->Add("route", NodeRef(route));
    envelope->Add("msgId", NodeRef(std::int32_t{msgId}));
    return envelope;
}

EnvelopeRouter::Outgoing EnvelopeRouter::MakeRequest(std::string_view route, const NodeRef& body,
                                                     NetworkClient::ReplyCallback callback) {
    const int msgId = MessageIds::Take();
    // An empty callback is stored too; its reply then removes the entry and calls nothing.
    cbMap_.insert_or_assign(msgId, Pending{std::move(callback), std::string(route)});
    return {MakeEnvelope(route, body, msgId), msgId};
}

NodeRef EnvelopeRouter::MakeNotify(std::string_view route, const NodeRef& body) const {
    return MakeEnvelope(route, body, 0);
}

void EnvelopeRouter::Dispatch(const NodeRef& frame, const NetworkClient::PushHandler& onPush) {
    const auto envelope = frame.As<JSONObject>();
    if (envelope == nullptr) {
        return;
    }
    int msgId = 0;
    try {
        msgId = frame["msgId"].To<std::int32_t>();
    } catch (const Kestrum::JSONError&) {
        return; // hostile or broken id: the frame cannot be matched to anything
    }
    if (msgId == 0) {
        const std::optional<std::string> route = frame["route"].ToText();
        const NodeRef data = DataAsObject(*envelope);
        if (onPush) {
            platform::log::RunGuarded("Push " + route.value_or(""), [&] { onPush(route, data); });
        }
        return;
    }
    const auto found = cbMap_.find(msgId);
    if (found == cbMap_.end()) {
        return; // answered already, or never asked by this transport
    }
    // The entry leaves the map before the callback runs. The callback may send a new request,
    // which changes cbMap_ and could invalidate the iterator, and a second reply with the same id
    // finds nothing.
    Pending pending = std::move(found->second);
    cbMap_.erase(found);
    if (pending.callback) {
        const NodeRef data = DataAsObject(*envelope);
        platform::log::RunGuarded("Reply to " + pending.route, [&] { pending.callback(data); });
    }
}

} // namespace RozIz::Libs
