#pragma once

#include "messaging/json/JSONNode.hpp"
#include "server/routing/ClientSession.hpp"
#include "server/routing/PendingReply.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace server::routing {

// Who may use a route. SignedIn routes are refused (a request with errors::NotSignedIn, a
// notification dropped) until the connection has signed in.
enum class Access { Anyone, SignedIn };

// The routes of one port: each name is a request or a notification, with its handler.
// Handlers get the sender's session and the body (always an object, hostile: check every
// member). A request handler returns the reply body; a deferred request handler sends it
// through the PendingReply it is given, at once or later, exactly once. What a handler throws
// before replying becomes errors::Internal.
class RouteTable {
public:
    using RequestHandler = std::function<Kestrum::NodeRef(ClientSession& client, const Kestrum::NodeRef& data)>;
    using DeferredHandler =
        std::function<void(ClientSession& client, const Kestrum::NodeRef& data, const PendingReply& reply)>;
    using NotificationHandler = std::function<void(ClientSession& client, const Kestrum::NodeRef& data)>;

    struct Request {
        Access access = Access::SignedIn;
        DeferredHandler handler; // a RequestHandler replies through it at once
    };
    struct Notification {
        Access access = Access::SignedIn;
        NotificationHandler handler;
    };

    // Throw std::logic_error for a name that is taken (by either kind) or is no route name.
    void AddRequest(std::string route, Access access, RequestHandler handler);
    void AddDeferredRequest(std::string route, Access access, DeferredHandler handler);
    void AddNotification(std::string route, Access access, NotificationHandler handler);

    [[nodiscard]] const Request* FindRequest(std::string_view route) const;
    [[nodiscard]] const Notification* FindNotification(std::string_view route) const;

private:
    void CheckFree(const std::string& route) const;

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, Request, Hash, std::equal_to<>> requests_;
    std::unordered_map<std::string, Notification, Hash, std::equal_to<>> notifications_;
};

} // namespace server::routing
