#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 walking that never reads past the buffer; a malformed sequence reads as one U+FFFD
// and advances by one byte.
namespace platform::engine::utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

struct Decoded {
    char32_t codePoint = Replacement;
    std::size_t length = 1;
};

// The code point starting at text[at]; at must be < text.size().
[[nodiscard]] Decoded DecodeAt(std::string_view text, std::size_t at);

void Append(std::string& out, char32_t codePoint);

// Calls visit(codePoint, byteOffset, byteLength) for each code point in order.
template <class Visit>
void ForEach(std::string_view text, Visit&& visit) {
    for (std::size_t at = 0; at < text.size();) {
        const Decoded d = DecodeAt(text, at);
        visit(d.codePoint, at, d.length);
        at += d.length;
    }
}

} // namespace platform::engine::utf8
