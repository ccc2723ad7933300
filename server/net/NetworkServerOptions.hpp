#pragma once

#include "platform/rudp/Clock.hpp"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace server::net {

// How one listening port is set up. Defaults suit a local server: loopback only, and bounds
// that no honest client comes near (the client's requests are a few hundred bytes).
struct NetworkServerOptions {
    // Names the port in log lines ("lobby", "table").
    std::string name = "server";
    // An IPv4 literal; "0.0.0.0" listens on every interface.
    std::string bindAddress = "127.0.0.1";
    std::uint16_t port = 0; // 0: any free port
    // The five characters a client must present; checked by the reliable-UDP layer.
    std::string connectionKey;
    // Connections open at once, and from one IP address (any port). A connect request over
    // either bound is refused as a wrong key is: by the reliable-UDP layer, keeping no state.
    std::size_t maxClients = 256;
    std::size_t maxClientsPerAddress = 32;
    // What a client's half-received messages may hold together (their pieces and a slot per
    // piece, so a single message must stay a few percent under it), and how many it may have
    // half-received at once. A message that alone passes the bytes is refused (logged); a
    // client whose messages pass them together is disconnected.
    std::size_t maxMessageBytes = 64 * 1024;
    std::size_t maxPartialMessages = 16;
    // Bytes of replies and pushes queued towards one client and not yet acknowledged: a client
    // past it is not reading, and is disconnected (logged).
    std::size_t maxQueuedBytes = 4 * 1024 * 1024;
    // A connection that has not signed in this long after it was made is closed (logged); the
    // router tells the port of a sign-in (NetworkServer::ClientSignedIn).
    std::chrono::milliseconds signInTimeout{30000};
    // The clock of the port's own timers (the sign-in deadline, the log summaries); the system
    // clock when empty. The reliable-UDP layer keeps the system clock.
    std::shared_ptr<const platform::rudp::Clock> clock;
};

} // namespace server::net
