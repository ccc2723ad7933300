#pragma once

#include <string_view>

namespace shell::lobby {

// The rule user names and passwords of the sign-in forms must match, kept exactly as accounts
// were made under it: 5 to 25 of A-Z a-z 0-9 . _ - followed by exactly one last character
// that may be anything but "." or "-". A character is one 16-bit unit, so the last one is any
// code point of the Basic Multilingual Plane (an emoji there does not match). Texts are
// UTF-8; a malformed one does not match. Pure.
class AccountPattern final {
public:
    AccountPattern() = delete;

    [[nodiscard]] static bool Matches(std::string_view text);
};

} // namespace shell::lobby
