/*
 * Decides whether a chat line may be relayed by decoding it one code point at a time and stopping
 * at the first malformed or control one.
 */
#include "server/tables/ChatLine.hpp"

#include <cstdint>

namespace server::tables {
namespace {

// The code point at text[at], advancing `at`; nothing for a byte sequence that is not
// well-formed UTF-8 (overlong forms, surrogates, past U+10FFFF, cut short).
[[nodiscard]] bool NextCodePoint(std::string_view text, std::size_t& at, char32_t& out) {
    const auto lead = static_cast<std::uint8_t>(text[at]);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        out = lead;
        ++at;
        return true;
    }
    // C0 and C1 could only begin overlong forms, 80 to BF are continuation bytes, and F5 upwards
    // would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        out = lead & 0x1FU;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        out = lead & 0x0FU;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        out = lead & 0x07U;
        minimum = 0x10000;
    } else {
        return false;
    }
    if (text.size() - at < length) {
        return false;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<std::uint8_t>(text[at + i]);
        if ((next & 0xC0U) != 0x80U) {
            return false;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
        out = (out << 6U) | (next & 0x3FU);
    }
    at += length;
    // E0 80 80 decodes to 0, below the minimum of 0x800, and is refused as overlong.
    return out >= minimum && out <= 0x10FFFF && (out < 0xD800 || out > 0xDFFF);
}

// Tab and line breaks count as control characters too.
[[nodiscard]] bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

} // namespace

bool ChatLine::IsRelayable(std::string_view text, std::size_t maxBytes) {
    if (text.empty() || text.size() > maxBytes) {
        return false;
    }
    std::size_t at = 0;
    while (at < text.size()) {
        char32_t c = 0;
        if (!NextCodePoint(text, at, c) || IsControl(c)) {
            return false;
        }
    }
    return true;
}

} // namespace server::tables
