/*
 * Writes a verification code to the debug log together with the user id and the end of the phone
 * number.
 */
#include "server/community/LogCodeSender.hpp"

#include "platform/log/Log.hpp"

#include <string>

namespace server::community {

void LogCodeSender::Send(std::int64_t userId, std::string_view phone, std::string_view code) const {
    // The size test keeps the subtraction from wrapping below zero, which would make substr throw:
    // "12345" gives "45", and "7" is kept whole.
    const std::string_view ending = phone.substr(phone.size() > 2 ? phone.size() - 2 : 0);
    platform::log::Debug("phone: code " + std::string(code) + " for user " + std::to_string(userId) +
                         " (number ending " + std::string(ending) + "; no SMS gateway, sent to this log)");
}

} // namespace server::community
