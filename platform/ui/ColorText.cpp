/*
 * Text starting with # is read as hex digits, and other text is looked up in a table of names.
 * Both ways end in Channel, which scales whole numbers to the range 0 to 1, and text that fits
 * neither gives an empty optional.
 */
#include "platform/ui/ColorText.hpp"

#include <array>
#include <cstdint>
#include <utility>

namespace platform::ui {
namespace {

using engine::Color;

// Packed as red, green, blue from the high byte down, with no alpha.
constexpr std::array<std::pair<std::string_view, std::uint32_t>, 23> Named{{
    {"aqua", 0x00ffff},      {"black", 0x000000}, {"blue", 0x0000ff},   {"brown", 0xa52a2a},    {"cyan", 0x00ffff},
    {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x008000}, {"grey", 0x808080},    {"gray", 0x808080},
    {"lightblue", 0xadd8e6}, {"lime", 0x00ff00}, {"magenta", 0xff00ff}, {"maroon", 0x800000},  {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xffa500}, {"purple", 0x800080}, {"red", 0xff0000},    {"silver", 0xc0c0c0},
    {"teal", 0x008080},      {"white", 0xffffff}, {"yellow", 0xffff00},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

float Channel(int value, int maximum) { return static_cast<float>(value) / static_cast<float>(maximum); }

// The # is already cut off. Lengths other than 3, 4, 6 and 8 are refused, as is a single bad
// digit.
std::optional<Color> ParseHex(std::string_view digits) {
    const std::size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8) {
        return std::nullopt;
    }
    std::array<int, 8> values{};
    for (std::size_t i = 0; i < count; ++i) {
        values[i] = HexDigit(digits[i]);
        if (values[i] < 0) {
            return std::nullopt;
        }
    }
    // One digit per channel, divided by 15 so that f reaches 1. The digit 8 gives 8/15, the same
    // as 88 in the long form: 136/255.
    if (count <= 4) {
        return Color{Channel(values[0], 15), Channel(values[1], 15), Channel(values[2], 15),
                     count == 4 ? Channel(values[3], 15) : 1.0f};
    }
    // Joins the digits at i and i + 1: "a5" is 10 * 16 + 5 = 165.
    const auto pair = [&values](std::size_t i) { return values[i] * 16 + values[i + 1]; };
    return Color{Channel(pair(0), 255), Channel(pair(2), 255), Channel(pair(4), 255),
                 count == 8 ? Channel(pair(6), 255) : 1.0f};
}

} // namespace

std::optional<Color> ParseColorText(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        return ParseHex(text.substr(1));
    }
    for (const auto& [name, rgb] : Named) {
        // An exact match, so "Red" or " red" finds nothing.
        if (name == text) {
            // For orange, 0xffa500, the shifts give 255, 165 and 0. Named colours are always
            // opaque.
            return Color{Channel(static_cast<int>((rgb >> 16) & 0xff), 255), Channel(static_cast<int>((rgb >> 8) & 0xff), 255),
                         Channel(static_cast<int>(rgb & 0xff), 255), 1.0f};
        }
    }
    return std::nullopt;
}

} // namespace platform::ui
