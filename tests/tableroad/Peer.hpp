#pragma once

#include "messaging/NetworkClient.hpp"
#include "messaging/json/JSONNode.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tableroad {

class TableRoad;

// Another player beside the client under test: a bare connection to one port of the road's
// server, with no facade, no world and no session record, so nothing of the client's own
// state is touched. The road makes it (TableRoad::AddPeer) and polls it with its frames; it
// records every push it hears.
class Peer {
public:
    struct Heard {
        std::string route;
        Kestrum::NodeRef body;
    };

    Peer(TableRoad& road, int port);
    ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    // The reply's data, frames run until it comes or the seconds pass.
    [[nodiscard]] std::optional<Kestrum::NodeRef> Ask(std::string_view route, const Kestrum::NodeRef& body,
                                                      double seconds = 5.0);
    void Tell(std::string_view route, const Kestrum::NodeRef& body);
    [[nodiscard]] bool Connected() const { return transport_->Connected(); }
    [[nodiscard]] std::vector<Kestrum::NodeRef> HeardOf(std::string_view route) const;

    // Delivers what arrived; the road calls it every frame.
    void Update() { transport_->Update(); }

private:
    TableRoad& road_;
    std::shared_ptr<RozIz::Libs::NetworkClient> transport_;
    std::vector<Heard> heard_;
};

} // namespace tableroad
