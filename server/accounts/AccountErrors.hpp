#pragma once

#include <cstdint>

// The "err" codes of the account routes' failure replies. Each route has its own set because
// the client maps codes to texts per screen; server/README.md lists what the client shows.
namespace server::accounts::errors {

// "login": the client shows its wrong-name-or-password text for all of these.
struct Login {
    static constexpr std::int32_t Invalid = -1;         // missing field, or a text breaking the account rule
    static constexpr std::int32_t WrongCredentials = 1; // no such name, or the password does not verify
    static constexpr std::int32_t Internal = 500;
};

// "register".
struct Register {
    static constexpr std::int32_t Invalid = -1;      // the client's "must not be equal, no special characters" text
    static constexpr std::int32_t DeviceLimit = -11; // too many accounts made on this device
    static constexpr std::int32_t NameTaken = -12;   // "Tên đăng nhập đã tồn tại"
    static constexpr std::int32_t Internal = 500;
};

// "quickLogin": the client shows nothing for these.
struct QuickLogin {
    static constexpr std::int32_t Invalid = -1; // missing or malformed device id
    static constexpr std::int32_t Internal = 500;
};

// "updateNickname".
struct Nickname {
    static constexpr std::int32_t Invalid = 1;  // empty, wrong length or characters
    static constexpr std::int32_t Internal = 2; // "Lỗi hệ thống"
    static constexpr std::int32_t SameAsUsername = 3;
    static constexpr std::int32_t NotSignedIn = 401; // shows nothing
};

// "updateProfile", "changePassword" and "getProfile"; the profile screen shows a generic
// error for "updateProfile" and "Lỗi: " with the code for "changePassword".
struct Profile {
    static constexpr std::int32_t Invalid = -1;
    static constexpr std::int32_t WrongPassword = 1; // "changePassword": the old password does not verify
    static constexpr std::int32_t NotSignedIn = 401;
    static constexpr std::int32_t NotFound = 404; // "getProfile": no such user
    static constexpr std::int32_t Internal = 500;
};

} // namespace server::accounts::errors
