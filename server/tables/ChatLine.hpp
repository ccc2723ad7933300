#pragma once

#include <cstddef>
#include <string_view>

namespace server::tables {

// What a chat line must be before the server relays it to every seat of a table.
class ChatLine final {
public:
    ChatLine() = delete;

    // 1 to maxBytes bytes of well-formed UTF-8 without control characters: other players'
    // screens draw it as it is.
    [[nodiscard]] static bool IsRelayable(std::string_view text, std::size_t maxBytes);
};

} // namespace server::tables
