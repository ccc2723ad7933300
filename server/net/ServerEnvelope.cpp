#include "server/net/ServerEnvelope.hpp"

#include "messaging/codec/JSONCodec.hpp"
#include "messaging/json/JSONData.hpp"
#include "messaging/json/JSONObject.hpp"

#include <algorithm>
#include <limits>

namespace server::net {

using Kestrum::JSONData;
using Kestrum::JSONObject;
using Kestrum::NodeRef;

namespace {

[[nodiscard]] std::optional<std::int32_t> MessageId(const JSONObject& envelope) {
    const NodeRef* member = envelope.Find("msgId");
    if (member == nullptr) {
        return 0;
    }
    const auto data = member->As<JSONData>();
    if (data == nullptr || !data->IsInteger()) {
        return std::nullopt;
    }
    const std::int64_t id = data->IntegerData();
    if (id < 0 || id > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(id);
}

[[nodiscard]] std::string RouteName(const JSONObject& envelope) {
    const NodeRef* member = envelope.Find("route");
    const auto data = member != nullptr ? member->As<JSONData>() : nullptr;
    if (data == nullptr || data->IsNull()) {
        return {};
    }
    std::string route = data->Value();
    return ServerEnvelope::IsRouteName(route) ? route : std::string();
}

[[nodiscard]] NodeRef DataObject(const JSONObject& envelope) {
    const NodeRef* member = envelope.Find("data");
    if (member != nullptr && member->As<JSONObject>() != nullptr) {
        return *member;
    }
    return JSONObject::Make();
}

} // namespace

bool ServerEnvelope::IsRouteName(std::string_view text) {
    if (text.empty() || text.size() > MaxRouteBytes) {
        return false;
    }
    return std::ranges::all_of(text, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

std::optional<IncomingEnvelope> ServerEnvelope::Parse(const NodeRef& frame) {
    const auto envelope = frame.As<JSONObject>();
    if (envelope == nullptr) {
        return std::nullopt;
    }
    const auto msgId = MessageId(*envelope);
    if (!msgId) {
        return std::nullopt;
    }
    return IncomingEnvelope{*msgId, RouteName(*envelope), DataObject(*envelope)};
}

NodeRef ServerEnvelope::Make(std::int32_t msgId, std::string_view route, const NodeRef& data) {
    auto envelope = JSONObject::Make();
    envelope->Add("data", data.IsNullLike() ? NodeRef(JSONObject::Make()) : data);
    envelope->Add("route", NodeRef(route));
    envelope->Add("msgId", NodeRef(msgId));
    return envelope;
}

Kestrum::BufferLease ServerEnvelope::EncodePush(std::string_view route, const NodeRef& data) {
    return Kestrum::SaveToQuickLzBuffer(*Make(0, route, data));
}

} // namespace server::net
