/*
 * Drives one bare connection by the road's frames: pushes gather in a list that HeardOf filters,
 * and Ask runs frames itself until its reply lands or the time runs out.
 */
#include "tests/tableroad/Peer.hpp"

#include "messaging/FacadeWiring.hpp"
#include "messaging/LiteNetClient.hpp"
#include "tests/tableroad/TableRoad.hpp"

namespace tableroad {

Peer::Peer(TableRoad& road, int port)
    : road_(road),
      transport_(std::make_shared<RozIz::Libs::LiteNetClient>("127.0.0.1", port,
                                                              RozIz::Libs::FacadeWiring::DefaultConnectionKey)) {
    transport_->OnPush = [this](const std::optional<std::string>& route, const Kestrum::NodeRef& body) {
        // A push without a route is kept under the empty string rather than dropped.
        heard_.push_back({route.value_or(""), body});
    };
}

Peer::~Peer() { transport_->Dispose(); }

std::optional<Kestrum::NodeRef> Peer::Ask(std::string_view route, const Kestrum::NodeRef& body, double seconds) {
    // Shared with the callback, which a disposed transport may never run.
    auto reply = std::make_shared<std::optional<Kestrum::NodeRef>>();
    transport_->Request(route, body, [reply](const Kestrum::NodeRef& data) { *reply = data; });
    // The result is dropped because the reply itself tells the outcome: if it is still empty after
    // the seconds, Ask returns nothing.
    static_cast<void>(road_.FramesUntil([&reply] { return reply->has_value(); }, seconds));
    return *reply;
}

void Peer::Tell(std::string_view route, const Kestrum::NodeRef& body) { transport_->Notify(route, body); }

// Reading does not empty heard_, so a later call gives the earlier pushes again, oldest first.
std::vector<Kestrum::NodeRef> Peer::HeardOf(std::string_view route) const {
    std::vector<Kestrum::NodeRef> bodies;
    for (const Heard& push : heard_) {
        if (push.route == route) {
            bodies.push_back(push.body);
        }
    }
    return bodies;
}

} // namespace tableroad
