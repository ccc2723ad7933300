#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shell::popups {

// The confirm messages that carry values after their text, parts joined by ";".
//
// A "DeleteAnnounce" message: the question, the announcement id, its isAll flag (decimal).
struct DeleteAnnounceMessage {
    std::string text;
    std::int32_t id = 0;
    std::int32_t isAll = 0;
};
// Null with fewer than three parts, or when the second or third part is not a decimal
// 32-bit integer. Parts after the third are ignored.
[[nodiscard]] std::optional<DeleteAnnounceMessage> ParseDeleteAnnounce(std::string_view message);

// An "AcceptInvite" message: the text first, the room index last (decimal).
struct AcceptInviteMessage {
    std::string text;
    std::int32_t roomIndex = 0;
};
// Null with fewer than two parts, or when the last part is not a decimal 32-bit integer.
[[nodiscard]] std::optional<AcceptInviteMessage> ParseAcceptInvite(std::string_view message);

} // namespace shell::popups
