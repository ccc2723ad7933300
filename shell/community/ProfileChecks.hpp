#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The profile's input checks, each giving the text of the first rule broken (nothing when the
// input may be sent), and the texts of the server's refusals. Lengths count characters
// (UTF-16 units). Pure.
namespace shell::community::profile {

inline constexpr std::size_t MinLength = 6;
inline constexpr std::size_t MaxLength = 20;

// The password change: old, new and its confirmation; the new one may not be the nickname.
[[nodiscard]] std::optional<std::string_view> PasswordProblem(std::string_view oldPass, std::string_view newPass,
                                                              std::string_view confirm, std::string_view nickname);
// A new nickname; it may not be the user name.
[[nodiscard]] std::optional<std::string_view> NicknameProblem(std::string_view nickname, std::string_view userName);

// Every character, outside ASCII taken as "?", is a letter A-Z, a-z or a digit; "" passes.
[[nodiscard]] bool ValidText(std::string_view text);
// Every character is a digit 0-9; "" passes.
[[nodiscard]] bool ValidPhone(std::string_view text);

// What a refused "updateNickname" says by its "err" (nothing for codes without a text).
[[nodiscard]] std::optional<std::string_view> NicknameRefusal(std::int32_t err);
// What a "verifyPhone" reply says when it is not a code sent (err 0 with CodeResult 100).
[[nodiscard]] std::string_view PhoneCodeRefusal(std::int32_t err);
// What a refused "verifyPin" says by its "err" (nothing for codes without a text).
[[nodiscard]] std::optional<std::string_view> PinRefusal(std::int32_t err);

} // namespace shell::community::profile
