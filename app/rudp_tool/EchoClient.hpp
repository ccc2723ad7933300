#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace rudptool {

struct EchoClientRun {
    std::string host;
    std::uint16_t port = 0;
    std::string key;
    std::int32_t count = 0;
    std::size_t size = 0;
    std::chrono::seconds duration{30};
};

// Connects, sends count ReliableOrdered messages of size bytes, waits for their echoes and
// checks order and contents. Prints "sent N received M in_order yes|no ms T"; 0 only when
// every echo came back, intact and in order.
int RunEchoClient(const EchoClientRun& run);

} // namespace rudptool
