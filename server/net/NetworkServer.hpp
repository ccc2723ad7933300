#pragma once

#include "messaging/json/JSONNode.hpp"
#include "platform/rudp/DeliveryMethod.hpp"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace server::net {

// Names one connection for the life of the process: ids are never reused, also across ports,
// so a table can keep them as its players' peer ids.
using ClientId = std::string;

// The server's side of the {"data", "route", "msgId"} envelope over one listening port. Every
// callback runs on the thread that calls Update (the server's main loop), inside Update, in the
// order the frames arrived; no callback runs after Dispose returns.
//
// Incoming frames reach the callbacks already checked: the route is a short name of letters,
// digits and "_" (empty when the frame had none or an unusable one), data is always an object,
// and requests carry a positive message id. Everything else is dropped and counted.
//
// Sends to a client that is gone (or closing) are dropped: a client's end is told once,
// through OnRemovePeer. A connection that does not sign in within the port's deadline, or
// stops reading what is sent to it, is closed. Main loop thread only.
class NetworkServer {
public:
    using NotifyHandler =
        std::function<void(const ClientId& client, const std::string& route, const Kestrum::NodeRef& data)>;
    using RequestHandler = std::function<void(const ClientId& client, std::int32_t msgId, const std::string& route,
                                              const Kestrum::NodeRef& data)>;
    using RemovePeerHandler = std::function<void(const ClientId& client)>;

    NetworkServer() = default;
    NetworkServer(const NetworkServer&) = delete;
    NetworkServer& operator=(const NetworkServer&) = delete;
    virtual ~NetworkServer() = default;

    // A frame with "msgId" 0 (or none).
    NotifyHandler OnClientNotify;
    // A frame with a positive "msgId"; answer it with ResponseToClient.
    RequestHandler OnClientRequest;
    // The client is gone: it disconnected, timed out, was removed, or the server stopped. Once
    // per client; its id is then unknown to every operation here.
    RemovePeerHandler OnRemovePeer;

    // The port it listens on (the one the system chose when asked for port 0).
    [[nodiscard]] virtual std::uint16_t Port() const = 0;
    // Delivers every event that arrived since the last call.
    virtual void Update() = 0;
    // Calls OnRemovePeer for every client, then stops with disconnect messages to every peer.
    // Idempotent; not from inside a callback of this server.
    virtual void Dispose() = 0;

    // Pushes travel by the mode given: ReliableOrdered keeps them in order with the replies,
    // which the client's handlers expect. A body that cannot be encoded is logged and not sent.
    //
    // One push to each of the clients (a table's players): the frame is encoded once.
    virtual void PushToClientsInWorld(std::span<const ClientId> clients, std::string_view route,
                                      const Kestrum::NodeRef& data, platform::rudp::DeliveryMethod mode) = 0;
    // Sends a frame prepared with ServerEnvelope::EncodePush (or any envelope frame) as it is.
    virtual void PushToPeer(const ClientId& client, std::span<const std::uint8_t> frame,
                            platform::rudp::DeliveryMethod mode) = 0;
    // One push to one client.
    virtual void PushToClient(const ClientId& client, std::string_view route, const Kestrum::NodeRef& data,
                              platform::rudp::DeliveryMethod mode) = 0;
    // The reply to a request: its id, its route, the reply body; sent reliable and ordered.
    virtual void ResponseToClient(const ClientId& client, std::int32_t msgId, std::string_view route,
                                  const Kestrum::NodeRef& data) = 0;

    // The client has signed in: it is no longer closed for staying anonymous past the port's
    // sign-in deadline. Unknown clients are ignored.
    virtual void ClientSignedIn(const ClientId& client) = 0;

    // Closes one connection (a kick); OnRemovePeer follows in a later Update, and frames of the
    // client still queued are dropped.
    virtual void RemoveClient(const ClientId& client) = 0;
    // Closes every connection as RemoveClient does; the server keeps listening.
    virtual void RemoveAllPeers() = 0;
};

} // namespace server::net
