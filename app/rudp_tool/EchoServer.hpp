#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace rudptool {

// Listens on loopback, accepts the key, echoes every message to its sender with the same
// delivery method and prints one line per event, until the time is up. Exit status.
int RunEchoServer(std::uint16_t port, const std::string& key, std::chrono::seconds duration);

} // namespace rudptool
