#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell::lobby {

// The sign-in forms' input checks, in their fixed order; each gives the first refusal's text
// or nothing when the request may go. The fields are checked as typed. Pure.
class SignInChecks final {
public:
    SignInChecks() = delete;

    struct Bounds {
        int minChar = 6;
        int maxChar = 25;
    };

    // Network, user name, password, then the pattern of each.
    [[nodiscard]] static std::optional<std::string> Login(bool offline, std::string_view userName,
                                                          std::string_view password, Bounds bounds);
    // Network, user name, password, the confirmation, the patterns, then the name differing
    // from the password.
    [[nodiscard]] static std::optional<std::string> Register(bool offline, std::string_view userName,
                                                             std::string_view password, std::string_view confirmation,
                                                             Bounds bounds);
};

} // namespace shell::lobby
