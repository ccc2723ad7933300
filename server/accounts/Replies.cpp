/*
 * Builds the nodes that account replies are made of; both Success forms start from the same base,
 * so their leading fields stay alike.
 */
#include "server/accounts/Replies.hpp"

#include "messaging/json/JSONData.hpp"
#include "messaging/json/JSONObject.hpp"

#include <string>

namespace server::accounts {

using Kestrum::JSONData;
using Kestrum::JSONObject;
using Kestrum::NodeRef;

NodeRef Replies::Success() {
    auto reply = JSONObject::Make();
    reply->Add("ok", true);
    // The explicit type makes this the same 32-bit integer that Failure sends as its code.
    reply->Add("err", std::int32_t{0});
    return reply;
}

NodeRef Replies::Success(const NodeRef& data) {
    NodeRef reply = Success();
    reply->Add("data", data);
    return reply;
}

NodeRef Replies::Failure(std::int32_t code) {
    auto reply = JSONObject::Make();
    reply->Add("ok", false);
    reply->Add("err", code);
    return reply;
}

NodeRef Replies::Text(std::string_view text) {
    auto node = JSONData::Make(std::string_view{});
    // The text enters here and not through Make, so "007" stays a string.
    node->SetValueText(std::string(text));
    return node;
}

} // namespace server::accounts
