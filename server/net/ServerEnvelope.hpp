#pragma once

#include "messaging/codec/BufferLease.hpp"
#include "messaging/json/JSONNode.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server::net {

// One incoming envelope, checked.
struct IncomingEnvelope {
    std::int32_t msgId = 0; // 0: a notification
    std::string route;      // empty when missing or unusable: no handler has that name
    Kestrum::NodeRef data;  // always an object
};

// The envelope {"data", "route", "msgId"} as the server reads and writes it. Pure functions,
// safe from any thread.
class ServerEnvelope final {
public:
    // Longer than every route of the protocol; longer names are not looked up or logged.
    static constexpr std::size_t MaxRouteBytes = 64;

    ServerEnvelope() = delete;

    // A decoded frame from the network. Nothing when it cannot be answered or dispatched: the
    // root is not an object, or "msgId" is present but not an integer from 0 to INT32_MAX.
    // A missing "msgId" is 0. A route that is not a scalar text of 1 to MaxRouteBytes letters,
    // digits and "_" reads as empty. "data" that is missing or not an object reads as a new
    // empty object, as the client treats it.
    [[nodiscard]] static std::optional<IncomingEnvelope> Parse(const Kestrum::NodeRef& frame);

    // Whether a text can be a route name (the rule Parse applies); such a name is safe to log.
    [[nodiscard]] static bool IsRouteName(std::string_view text);

    // The envelope of a reply (the request's id) or a push (id 0); a null-like body goes out as
    // an empty object. The body is shared, not copied.
    [[nodiscard]] static Kestrum::NodeRef Make(std::int32_t msgId, std::string_view route,
                                               const Kestrum::NodeRef& data);
    // The push as one QuickLZ frame, for PushToPeer. Throws the codec's JSONError when the
    // body cannot be written (a body over 4 MiB).
    [[nodiscard]] static Kestrum::BufferLease EncodePush(std::string_view route, const Kestrum::NodeRef& data);
};

} // namespace server::net
