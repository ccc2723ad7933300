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
    routes.AddDeferredRequest("login", Access::Anyone, SignInHandler(&AccountHandlers::Login, "login"));
    routes.AddDeferredRequest("register", Access::Anyone, SignInHandler(&AccountHandlers::Register, "register"));
    routes.AddDeferredRequest("quickLogin", Access::Anyone, SignInHandler(&AccountHandlers::QuickLogin, "quickLogin"));
    routes.AddRequest("updateNickname", Access::SignedIn, ProfileRoute(&AccountHandlers::UpdateNickname));
    routes.AddRequest("updateProfile", Access::SignedIn, ProfileRoute(&AccountHandlers::UpdateProfile));
    routes.AddDeferredRequest("changePassword", Access::SignedIn,
                              [this](ClientSession& client, const NodeRef& data, const routing::PendingReply& reply) {
                                  ChangePassword(client, data, reply);
                              });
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

routing::RouteTable::DeferredHandler LobbyService::SignInHandler(SignInRoute route, std::string_view name) {
    return [this, route, name](ClientSession& client, const NodeRef& data, const routing::PendingReply& reply) {
        SignIn(client, data, route, name, reply);
    };
}

// The profile routes act on the connection's own account, never on one named in the body.
// The lambda holds the handlers rather than `this`: GCC's vptr check misreads a member-pointer
// call made through a captured `this` and stops the sanitizer build.
routing::RouteTable::RequestHandler LobbyService::ProfileRoute(AccountRoute route) {
    return [&handlers = accounts_, route](ClientSession& client, const NodeRef& data) {
        return (handlers.*route)(data, client.account);
    };
}

bool LobbyService::TryStartPasswordWork(const ClientSession& client, std::string_view name,
                                        const routing::PendingReply& reply) {
    if (!passwordWork_.insert(client.id).second) {
        platform::log::Debug("lobby: client " + client.id + " refused " + std::string(name) +
                             ": a password of it is still being checked");
        reply.Send(Replies::Failure(errors::Busy));
        return false;
    }
    return true;
}

void LobbyService::SignIn(ClientSession& client, const NodeRef& data, SignInRoute route, std::string_view name,
                          const routing::PendingReply& reply) {
    if (client.SignedIn()) {
        // Refused before the handler runs, so the account's session token stays as it was.
        platform::log::Debug("lobby: client " + client.id + " refused " + std::string(name) + ": signed in already");
        reply.Send(Replies::Failure(errors::AlreadySignedIn));
        return;
    }
    if (!TryStartPasswordWork(client, name, reply)) {
        return;
    }
    // The session may be gone when the attempt completes: it is looked up again by id.
    (accounts_.*route)(data, [this, id = client.id, name, reply](accounts::SignInAttempt attempt) {
        FinishSignIn(id, name, std::move(attempt), reply);
    });
}

void LobbyService::FinishSignIn(const net::ClientId& client, std::string_view name, accounts::SignInAttempt attempt,
                                const routing::PendingReply& reply) {
    passwordWork_.erase(client);
    if (!attempt.account) {
        reply.Send(attempt.refusal);
        return;
    }
    ClientSession* session = clients_.Find(client);
    if (session == nullptr) {
        return; // the connection is gone: nobody waits for the reply, nobody is signed in
    }
    if (session->SignedIn()) {
        platform::log::Debug("lobby: client " + client + " refused " + std::string(name) + ": signed in meanwhile");
        reply.Send(Replies::Failure(errors::AlreadySignedIn));
        return;
    }
    NodeRef answer = accounts_.SignIn(std::move(*attempt.account), session->account, name);
    if (session->SignedIn()) {
        platform::log::Debug("lobby: client " + client + " signed in as user " +
                             std::to_string(session->account.userId) + " (" + std::string(name) + ")");
    }
    reply.Send(answer);
}

void LobbyService::ChangePassword(const ClientSession& client, const NodeRef& data,
                                  const routing::PendingReply& reply) {
    if (!TryStartPasswordWork(client, "changePassword", reply)) {
        return;
    }
    accounts_.ChangePassword(data, client.account, [this, id = client.id, reply](NodeRef answer) {
        passwordWork_.erase(id);
        reply.Send(answer);
    });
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
    return Replies::Success(jackpots_.ToJson());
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
