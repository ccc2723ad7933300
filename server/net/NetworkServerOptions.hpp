#pragma once

#include <cstddef>
#include <cstdint>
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
    // Connections open at once, and from one IP address (any port). A connection over either
    // bound is closed as soon as it is made.
    std::size_t maxClients = 256;
    std::size_t maxClientsPerAddress = 32;
    // What a client's half-received messages may hold together (their pieces and a slot per
    // piece, so a single message must stay a few percent under it), and how many it may have
    // half-received at once.
    std::size_t maxMessageBytes = 64 * 1024;
    std::size_t maxPartialMessages = 16;
};

} // namespace server::net
