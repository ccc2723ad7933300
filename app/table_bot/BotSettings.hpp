#pragma once

#include "messaging/FacadeWiring.hpp"

#include <cstdint>
#include <string>

namespace tablebot {

// What a bot plays with. Without a user name it signs in by its device id (quick login).
struct BotSettings {
    std::string host = "127.0.0.1";
    std::uint16_t port = 8888; // the lobby port
    std::string connectionKey{RozIz::Libs::FacadeWiring::DefaultConnectionKey};
    std::string username;
    std::string password;
    std::string deviceId; // "bot-<seed>" when empty
    std::int32_t room = 1;
    double seconds = 10;
    std::uint32_t seed = 1;
};

} // namespace tablebot
