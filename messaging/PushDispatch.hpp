#pragma once

#include "messaging/json/JSONNode.hpp"

#include <span>
#include <string_view>

namespace RozIz::Libs {

class GameRozIz;

// The one dispatcher of the server's pushes: picks the handler of a route by its exact name
// (case-sensitive) and applies the body to the attached table world, the session record, the
// manager's balance event, the event bus and the screens reached through the upward
// interfaces (each only while it exists). Keeps no state of its own; main thread only, inside
// the transport's poll.
//
// Failure: an unknown route is ignored. A route that needs the table world is ignored when
// none is attached. Every handler reads all its fields before its first effect, so a push
// whose field does not read (a bad number, a "cash" or "value" that is not decimal text) is
// dropped whole: the read throws Kestrum::JSONError, which the transport's guard logs. A
// missing field reads as 0 or the empty text.
class PushDispatch {
public:
    // The world may be null (none attached).
    using Handler = void (*)(GameRozIz* world, const Kestrum::NodeRef& body);

    struct Route {
        std::string_view name;
        Handler handle;
    };

    PushDispatch() = delete;

    // Every route the client acts on (or knowingly ignores), in no particular order.
    [[nodiscard]] static std::span<const Route> Routes();
    // The handler of that route name, or null.
    [[nodiscard]] static Handler Find(std::string_view route);
    // Runs the route's handler with the body (an object; the transport makes a missing one
    // empty). Throws Kestrum::JSONError as above.
    static void Dispatch(GameRozIz* world, std::string_view route, const Kestrum::NodeRef& body);
};

} // namespace RozIz::Libs
