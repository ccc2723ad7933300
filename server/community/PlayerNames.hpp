#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace server::community {

// The name other players see of a player in the community's lists.
class PlayerNames final {
public:
    PlayerNames() = delete;

    // The nickname; "ID " and the user id for a player who has none yet. The user name is
    // never shown (it is half of a login), and the space keeps the stand-in from being any
    // nickname (letters and digits only), so an empty nickname never matches a listed row.
    [[nodiscard]] static std::string Shown(std::string_view nickname, std::int64_t userId);
};

} // namespace server::community
