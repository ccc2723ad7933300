#pragma once

#include "messaging/NetworkClient.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace RozIz::Libs {

// The envelope logic every transport shares: wraps outgoing bodies in {"data", "route",
// "msgId"}, numbers requests from MessageIds and keeps their callbacks, and routes each
// decoded incoming frame to its reply callback or to the push handler. Knows nothing of
// bytes or sockets. Main thread only.
class EnvelopeRouter {
public:
    struct Outgoing {
        Kestrum::NodeRef envelope;
        int msgId = 0;
    };

    EnvelopeRouter();

    // The envelope of a request under the next message id; the callback (may be empty) is
    // kept under that id until its reply arrives.
    [[nodiscard]] Outgoing MakeRequest(std::string_view route, const Kestrum::NodeRef& body,
                                       NetworkClient::ReplyCallback callback);
    // The envelope of a notification: "msgId" 0, nothing kept.
    [[nodiscard]] Kestrum::NodeRef MakeNotify(std::string_view route, const Kestrum::NodeRef& body) const;

    // One decoded frame. "msgId" 0 or missing: a push, handed to onPush with its route.
    // Otherwise a reply: its callback is removed and called once; an unknown id is dropped.
    // The handler gets "data" as an object: the frame's own object, or a new empty one when
    // "data" is missing, an array or a scalar. A root that is not an object, or an unreadable
    // "msgId", drops the frame. What a callback or onPush throws is logged and swallowed.
    void Dispatch(const Kestrum::NodeRef& frame, const NetworkClient::PushHandler& onPush);

    // Requests still waiting for their reply.
    [[nodiscard]] std::size_t PendingCount() const { return cbMap_.size(); }

private:
    struct Pending {
        NetworkClient::ReplyCallback callback;
        std::string route; // for the failure log only
    };

    [[nodiscard]] Kestrum::NodeRef MakeEnvelope(std::string_view route, const Kestrum::NodeRef& body, int msgId) const;

    std::unordered_map<int, Pending> cbMap_;
    // The one body of every request or notification given none.
    Kestrum::NodeRef empty_;
};

} // namespace RozIz::Libs
