#pragma once

#include "messaging/Routes.hpp"

#include <string>
#include <string_view>

namespace RozIz::client {

// Route texts of numbered routes: "rs" followed by the number. Texts are built once per id and
// then served from a cache. Safe from any thread.
class RouteUtils {
public:
    RouteUtils() = delete;

    // "rs103" for ListRoom.
    [[nodiscard]] static std::string ToIntStr(Routes route);
    // The number after the first two characters, which are not checked; -1 (None) for a text
    // shorter than 3 characters or one whose number does not parse as an int.
    [[nodiscard]] static std::int32_t FromIntStr(std::string_view value);
};

} // namespace RozIz::client
