#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::engine {
class PlayerPrefs;
}
namespace platform::services {
class CredentialStore;
}

namespace shell::lobby {

// The account the login form offers again: the user name and the remember switch in the
// stored settings, the password in the credential store only. A plain stored "password" left
// by an earlier installation is moved into the credential store the first time the form reads
// (and removed from the settings, saved at once, whether or not the store took it). No
// password is ever logged. Observes both stores, which outlive it. Main thread only.
class RememberedLogin final {
public:
    static constexpr std::string_view UserNameKey = "username";
    static constexpr std::string_view RememberKey = "remember";
    static constexpr std::string_view LoginTypeKey = "LoginType";
    static constexpr std::string_view PlainPasswordKey = "password";
    static constexpr std::string_view CredentialKey = "login.password";
    // The registration's value of LoginTypeKey.
    static constexpr int RegisteredLoginType = 2;

    // What was stored; each field only when it is.
    struct Offer {
        std::optional<std::string> userName;
        std::optional<std::string> password;
        std::optional<bool> remember;
    };

    RememberedLogin(platform::engine::PlayerPrefs& prefs, platform::services::CredentialStore& credentials)
        : prefs_(prefs), credentials_(credentials) {}

    [[nodiscard]] Offer Read();
    // After a login: with remember on the name and password are kept, with it off both are
    // cleared; the switch is kept either way.
    void AfterLogin(bool remember, std::string_view userName, std::string_view password);
    // After a registration: the name and password are always kept.
    void AfterRegister(std::string_view userName, std::string_view password);

private:
    void MovePlainPassword();
    void Keep(std::string_view userName, std::string_view password);
    void Save();

    platform::engine::PlayerPrefs& prefs_;
    platform::services::CredentialStore& credentials_;
};

} // namespace shell::lobby
