/*
 * Both functions walk UTF-8 text one code point at a time and add up its UTF-16 units, without
 * building a converted string.
 */
#include "platform/ui/Utf16.hpp"

#include "platform/engine/Utf8.hpp"

namespace platform::ui::utf16 {
namespace {

std::size_t UnitsOf(char32_t codePoint) { return codePoint >= 0x10000 ? 2 : 1; }

} // namespace

std::size_t Length(std::string_view utf8) {
    std::size_t units = 0;
    engine::utf8::ForEach(utf8, [&units](char32_t codePoint, std::size_t, std::size_t) { units += UnitsOf(codePoint); });
    return units;
}

std::string_view Prefix(std::string_view utf8, std::size_t units) {
    std::size_t used = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto decoded = engine::utf8::DecodeAt(utf8, at);
        used += UnitsOf(decoded.codePoint);
        // With units 2, "a" then U+1F600 counts 1, then 3, so the cut falls at byte 1.
        if (used > units) {
            return utf8.substr(0, at);
        }
        at += decoded.length;
    }
    return utf8;
}

} // namespace platform::ui::utf16
