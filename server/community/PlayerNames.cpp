/*
 * Picks the listed name: user 42 without a nickname appears as "ID 42".
 */
#include "server/community/PlayerNames.hpp"

namespace server::community {

std::string PlayerNames::Shown(std::string_view nickname, std::int64_t userId) {
    return nickname.empty() ? "ID " + std::to_string(userId) : std::string(nickname);
}

} // namespace server::community
