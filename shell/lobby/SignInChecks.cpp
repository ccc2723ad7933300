#include "shell/lobby/SignInChecks.hpp"

#include "shell/lobby/AccountPattern.hpp"
#include "shell/lobby/SignInTexts.hpp"

namespace shell::lobby {
namespace {

// What every form checks first.
[[nodiscard]] std::optional<std::string> Filled(bool offline, std::string_view userName, std::string_view password) {
    if (offline) {
        return std::string(SignInTexts::NoNetwork);
    }
    if (userName.empty()) {
        return std::string(SignInTexts::EmptyUserName);
    }
    if (password.empty()) {
        return std::string(SignInTexts::EmptyPassword);
    }
    return std::nullopt;
}

[[nodiscard]] std::optional<std::string> Patterns(std::string_view userName, std::string_view password,
                                                  SignInChecks::Bounds bounds) {
    if (!AccountPattern::Matches(userName)) {
        return SignInTexts::BadUserName(bounds.minChar, bounds.maxChar);
    }
    if (!AccountPattern::Matches(password)) {
        return SignInTexts::BadPassword(bounds.minChar, bounds.maxChar);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> SignInChecks::Login(bool offline, std::string_view userName, std::string_view password,
                                               Bounds bounds) {
    if (auto refusal = Filled(offline, userName, password)) {
        return refusal;
    }
    return Patterns(userName, password, bounds);
}

std::optional<std::string> SignInChecks::Register(bool offline, std::string_view userName, std::string_view password,
                                                  std::string_view confirmation, Bounds bounds) {
    if (auto refusal = Filled(offline, userName, password)) {
        return refusal;
    }
    if (password != confirmation) {
        return std::string(SignInTexts::PasswordMismatch);
    }
    if (auto refusal = Patterns(userName, password, bounds)) {
        return refusal;
    }
    if (userName == password) {
        return std::string(SignInTexts::SameNameAndPassword);
    }
    return std::nullopt;
}

} // namespace shell::lobby
