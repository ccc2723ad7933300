#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::services {

// The parts of an http or https address the program decides by.
struct WebAddress {
    // "http" or "https".
    std::string scheme;
    // In lower case, without user information or port; an IPv6 literal keeps its brackets.
    std::string host;
};

struct ParsedWebAddress {
    // Present when the address is well formed.
    std::optional<WebAddress> address;
    // Else why not: "not an http or https address", "bad host", "bad port", "bad character"
    // (spaces, controls, quotes, non-ASCII: anything outside RFC 3986), "bad percent escape",
    // "too long" (more than MaxWebAddressBytes).
    std::string refusal;
};

inline constexpr std::size_t MaxWebAddressBytes = 2048;

// Reads an address from outside text (a server, a scene) without trusting it. Any thread.
[[nodiscard]] ParsedWebAddress ParseWebAddress(std::string_view url);

} // namespace platform::services
