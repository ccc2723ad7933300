#pragma once

#include "messaging/json/JSONNode.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace RozIz::Libs {

// The transport under the server facade: one connection that carries requests, replies,
// notifications and pushes in the {"data", "route", "msgId"} envelope. Everything here runs on
// the main thread; every callback runs inside Update, in the order the frames arrived.
class NetworkClient {
public:
    // The route is absent when the push carried none; data is always an object.
    using PushHandler = std::function<void(const std::optional<std::string>& route, const Kestrum::NodeRef& data)>;
    using DisconnectHandler = std::function<void()>;
    // Gets the reply's "data", always an object.
    using ReplyCallback = std::function<void(const Kestrum::NodeRef& data)>;

    // Numbered as the reliable-UDP library's delivery methods.
    enum class SendMode : int {
        Unreliable = 0,
        ReliableUnordered = 1,
        Sequenced = 2,
        ReliableOrdered = 3,
        ReliableSequenced = 4
    };

    NetworkClient() = default;
    NetworkClient(const NetworkClient&) = delete;
    NetworkClient& operator=(const NetworkClient&) = delete;
    virtual ~NetworkClient() = default;

    // Set by the facade before the first Update.
    PushHandler OnPush;
    // Called once per loss of the peer (or failure to reach it), never after Dispose.
    DisconnectHandler OnDisconnect;

    [[nodiscard]] virtual bool Connected() const { return false; }
    // Stops the connection; afterwards nothing is sent and no callback runs again, also for
    // frames already queued in the Update that is running.
    virtual void Dispose() = 0;
    // Delivers every reply, push and disconnect queued so far, oldest first.
    virtual void Update() = 0;
    // Sends a numbered request; the callback (may be empty) runs once, on its reply. While not
    // connected the request is dropped and the callback never runs. A null-like body sends an
    // empty object.
    virtual void Request(std::string_view route, const Kestrum::NodeRef& body, ReplyCallback callback) = 0;
    // Sends an unnumbered notification ("msgId" 0); no reply is matched to it.
    virtual void Notify(std::string_view route, const Kestrum::NodeRef& body) = 0;
};

} // namespace RozIz::Libs
