#pragma once

#include <cstddef>
#include <string_view>

namespace server::accounts {

// The rules every account text must pass before the store takes it. Texts are UTF-8 bytes
// as they arrived; all checks are pure and thread-safe.
class AccountRules final {
public:
    static constexpr std::size_t MaxDeviceIdBytes = 128;
    static constexpr int AvatarCount = 8;

    AccountRules() = delete;

    // User names and passwords, as the client's login and registration forms check them:
    // 5 to 25 of A-Z a-z 0-9 . _ - and then one last character that is not "." or "-".
    // The last character may be any character of the Basic Multilingual Plane (as the
    // client's pattern sees one), except a control character, which no input field can
    // produce and which the server refuses.
    [[nodiscard]] static bool IsAccountText(std::string_view text);
    // A device id: 1 to MaxDeviceIdBytes printable ASCII characters.
    [[nodiscard]] static bool IsDeviceId(std::string_view text);
    // A display name as the profile screen checks it: 6 to 20 ASCII letters and digits.
    [[nodiscard]] static bool IsNickname(std::string_view text);
    // One of the built-in avatars, by its decimal number ("0" to "7").
    [[nodiscard]] static bool IsBuiltInAvatar(std::string_view text);
    // A telephone number: 8 to 15 digits, no signs or spaces.
    [[nodiscard]] static bool IsPhoneNumber(std::string_view text);
};

} // namespace server::accounts
