#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace server::accounts {

// The session secret handed out in place of the password: the client keeps the login
// reply's "password" text and sends it back to join a table. The server keeps only a digest.
// Safe from any thread.
class SessionToken final {
public:
    static constexpr std::size_t DigestSize = 32;
    using Digest = std::array<unsigned char, DigestSize>;

    SessionToken() = delete;

    // 32 random bytes as lower-case hex behind a letter: the leading letter keeps the text from
    // ever being typed as a number or a boolean when it travels as a guessed node.
    [[nodiscard]] static std::string Generate();
    [[nodiscard]] static Digest DigestOf(std::string_view token);
    // Constant-time comparison of a stored digest with a presented token; a stored digest of
    // the wrong size never matches.
    [[nodiscard]] static bool Matches(std::span<const unsigned char> storedDigest, std::string_view token);
};

} // namespace server::accounts
