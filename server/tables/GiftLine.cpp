/*
 * Sorts gift lines from plain chat in two steps of different strictness: a loose search for the
 * marker, then a parse that accepts one exact form. A line that passes the first and fails the
 * second is a malformed gift, which a caller can refuse instead of relaying.
 */
#include "server/tables/GiftLine.hpp"

#include <algorithm>

namespace server::tables {
namespace {

[[nodiscard]] bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A server seat: one digit 0 to 3.
[[nodiscard]] std::optional<std::int32_t> SeatOf(std::string_view text) {
    if (text.size() != 1 || text[0] < '0' || text[0] > '3') {
        return std::nullopt;
    }
    return text[0] - '0';
}

} // namespace

bool GiftLine::IsGift(std::string_view line) { return line.find(Marker) != std::string_view::npos; }

std::optional<GiftLine> GiftLine::Read(std::string_view line) {
    const std::size_t first = line.find(';');
    // A missing first separator is passed on as npos; first + 1 would wrap to 0 and search the
    // line from its start again.
    const std::size_t second = first == std::string_view::npos ? first : line.find(';', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    const auto from = SeatOf(line.substr(0, first));
    const auto to = SeatOf(line.substr(first + 1, second - first - 1));
    const std::string_view gift = line.substr(second + 1);
    if (!from || !to || !gift.starts_with(Marker)) {
        return std::nullopt;
    }
    const std::string_view digits = gift.substr(Marker.size());
    // The length is checked before the conversion, so kind is at most 999 and cannot overflow.
    // Leading zeros pass: "007" reads as 7.
    if (digits.empty() || digits.size() > MaxKindDigits || !std::ranges::all_of(digits, IsDigit)) {
        return std::nullopt;
    }
    std::int32_t kind = 0;
    for (const char digit : digits) {
        kind = kind * 10 + (digit - '0');
    }
    return GiftLine{.from = *from, .to = *to, .kind = kind};
}

} // namespace server::tables
