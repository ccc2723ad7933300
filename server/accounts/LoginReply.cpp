/*
 * Assembles the login reply by adding the account's fields to a success node in a fixed order,
 * then the optional bonus, then the two shared nodes.
 */
#include "server/accounts/LoginReply.hpp"

#include "messaging/json/JSONObject.hpp"
#include "server/accounts/Replies.hpp"

namespace server::accounts {

using Kestrum::JSONObject;
using Kestrum::NodeRef;

namespace {

// Hands back the caller's own node when it holds something and a fresh object otherwise, so an
// absent node does not go out as null.
[[nodiscard]] NodeRef ObjectOrEmpty(const NodeRef& node) {
    return node.IsNullLike() ? NodeRef(JSONObject::Make()) : node;
}

} // namespace

NodeRef LoginReply::Build(const Account& account, std::string_view sessionToken, std::optional<std::int64_t> bonus,
                          const NodeRef& meta, const NodeRef& config) {
    NodeRef reply = Replies::Success();
    reply->Add("username", Replies::Text(account.username));
    reply->Add("password", Replies::Text(sessionToken));
    reply->Add("userId", account.id);
    reply->Add("avatar", Replies::Text(account.avatar));
    reply->Add("cash", account.cash);
    reply->Add("nickname", Replies::Text(account.nickname));
    reply->Add("level", account.level);
    reply->Add("exp", account.exp);
    reply->Add("phone", Replies::Text(account.phone));
    reply->Add("iap", account.iap);
    reply->Add("cardin", account.cardIn);
    reply->Add("onlineTime", account.onlineTimeMs);
    // Tests for presence, not value: a bonus of 0 is still sent, and nullopt leaves the key out.
    if (bonus) {
        reply->Add("bonus", *bonus);
    }
    reply->Add("meta", ObjectOrEmpty(meta));
    reply->Add("config", ObjectOrEmpty(config));
    return reply;
}

} // namespace server::accounts
