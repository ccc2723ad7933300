#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace server::tables {

// A chat line that throws a gift across the table: f ";" t ";" "[gift]_" k, with f the
// sender's seat, t the receiver's (server seats 0 to 3) and k the gift's number. Every
// client draws a gift line it gets, whoever sent it, so the server relays one only when it
// is whole and its seats are right (the caller checks them against the table).
struct GiftLine {
    static constexpr std::string_view Marker = "[gift]_";
    // Gift numbers have at most this many digits.
    static constexpr std::size_t MaxKindDigits = 3;

    std::int32_t from = 0;
    std::int32_t to = 0;
    std::int32_t kind = 0;

    // Whether the client would take the line for a gift: it holds the marker anywhere.
    [[nodiscard]] static bool IsGift(std::string_view line);
    // The gift of a line of exactly that form (seats one digit 0 to 3, the number 1 to
    // MaxKindDigits digits); nothing for any other line.
    [[nodiscard]] static std::optional<GiftLine> Read(std::string_view line);
};

} // namespace server::tables
