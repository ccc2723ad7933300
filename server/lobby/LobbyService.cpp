#include "server/lobby/LobbyService.hpp"

#include "messaging/json/JSONObject.hpp"
#include "platform/log/Log.hpp"
#include "server/accounts/Replies.hpp"
#include "server/accounts/RequestFields.hpp"
#include "server/lobby/LobbyErrors.hpp"
#include "world/Config.hpp"
#include "world/TimeUtil.hpp"

#include <string>

namespace server::lobby {

using accounts::AccountHandlers;
using accounts::Replies;
using accounts::RequestFields;
using Kestrum::NodeRef;
using routing::Access;
using routing::ClientSession;
using RozIz::Libs::Config;

LobbyService::LobbyService(AccountHandlers& accounts, JackpotBook& jackpots, routing::ClientDirectory& clients,
                           LobbySettings settings)
    : accounts_(accounts),
      jackpots_(jackpots),
      clients_(clients),
      settings_(settings),
      pushedVersion_(jackpots.Version()) {}

void LobbyService::AddRoutes(routing::RouteTable& routes) {
    routes.AddRequest("login", Access::Anyone, SignInRoute(&AccountHandlers::Login, "login"));
    routes.AddRequest("register", Access::Anyone, SignInRoute(&AccountHandlers::Register, "register"));
    routes.AddRequest("quickLogin", Access::Anyone, SignInRoute(&AccountHandlers::QuickLogin, "quickLogin"));
    routes.AddRequest("updateNickname", Access::SignedIn, ProfileRoute(&AccountHandlers::UpdateNickname));
    routes.AddRequest("updateProfile", Access::SignedIn, ProfileRoute(&AccountHandlers::UpdateProfile));
    routes.AddRequest("changePassword", Access::SignedIn, ProfileRoute(&AccountHandlers::ChangePassword));
    routes.AddRequest("getProfile", Access::SignedIn, ProfileRoute(&AccountHandlers::GetProfile));

    // Open to every connection: a table connection pings before it signs in, and the answers
    // are public.
    routes.AddRequest("bestServer", Access::Anyone,
                      [this](ClientSession&, const NodeRef& data) { return BestServer(data); });
    routes.AddRequest("ping", Access::Anyone, [](ClientSession&, const NodeRef&) {
        auto reply = Kestrum::JSONObject::Make();
        reply->Add("time", RozIz::Libs::TimeUtil::TimeStamp());
        return NodeRef(reply);
    });
    routes.AddRequest("getJackpot", Access::Anyone, [this](ClientSession&, const NodeRef&) { return Jackpots(); });
}

routing::RouteTable::RequestHandler LobbyService::SignInRoute(AccountRoute route, std::string_view name) {
    return
        [this, route, name](ClientSession& client, const NodeRef& data) { return SignIn(client, data, route, name); };
}

// The profile routes act on the connection's own account, never on one named in the body.
// The lambda holds the handlers rather than `this`: GCC's vptr check misreads a member-pointer
// call made through a captured `this` and stops the sanitizer build.
routing::RouteTable::RequestHandler LobbyService::ProfileRoute(AccountRoute route) {
    return [&handlers = accounts_, route](ClientSession& client, const NodeRef& data) {
        return (handlers.*route)(data, client.account);
    };
}

NodeRef LobbyService::SignIn(ClientSession& client, const NodeRef& data, AccountRoute route, std::string_view name) {
    if (client.SignedIn()) {
        // Refused before the handler runs, so the account's session token stays as it was.
        platform::log::Debug("lobby: client " + client.id + " refused " + std::string(name) + ": signed in already");
        return Replies::Failure(errors::AlreadySignedIn);
    }
    NodeRef reply = (accounts_.*route)(data, client.account);
    if (client.SignedIn()) {
        platform::log::Debug("lobby: client " + client.id + " signed in as user " +
                             std::to_string(client.account.userId) + " (" + std::string(name) + ")");
    }
    return reply;
}

NodeRef LobbyService::BestServer(const NodeRef& data) const {
    const auto blindIndex = RequestFields::Long(data, "blindIndex");
    const auto ws = RequestFields::Long(data, "ws");
    const auto rooms = static_cast<std::int64_t>(Config::TableStartingBlinds.size());
    if (!blindIndex || *blindIndex < 0 || *blindIndex >= rooms || !ws || (*ws != 0 && *ws != 1)) {
        return Replies::Failure(errors::Invalid);
    }
    // Every room is on the one table port. "ws" 1 would ask for a web-socket server; there is
    // none, and no client sends it, so it gets the reliable-UDP port as well.
    NodeRef reply = Replies::Success();
    reply->Add("best", std::int32_t{settings_.tablePort});
    return reply;
}

NodeRef LobbyService::Jackpots() const {
    NodeRef reply = Replies::Success();
    reply->Add("data", jackpots_.ToJson());
    return reply;
}

void LobbyService::Tick(std::int64_t nowMs) {
    if (jackpots_.Version() == pushedVersion_ || nowMs - lastPushMs_ < settings_.jackpotPushIntervalMs) {
        return;
    }
    pushedVersion_ = jackpots_.Version();
    lastPushMs_ = nowMs;
    const NodeRef counters = jackpots_.ToJson();
    clients_.ForEach([&](ClientSession& client) {
        if (client.SignedIn()) {
            client.Push("OnUpdateJackpot", counters);
        }
    });
}

} // namespace server::lobby
