#pragma once

#include <cstdint>
#include <string_view>

namespace server::community {

// Hands a phone verification code to the player. This server has no SMS gateway: it writes
// the code to the server's log, the one line of the log that carries a secret (server/README.md
// says so), with the user id and the number's last two digits only.
class LogCodeSender {
public:
    void Send(std::int64_t userId, std::string_view phone, std::string_view code) const;
};

} // namespace server::community
