#include "shell/lobby/AccountPattern.hpp"

#include "platform/engine/Utf8.hpp"

#include <algorithm>
#include <cstddef>

namespace shell::lobby {
namespace {

constexpr std::size_t MinBody = 5;
constexpr std::size_t MaxBody = 25;
constexpr char32_t LastBmp = 0xFFFF;

[[nodiscard]] bool IsBodyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}

// Where the last code point starts, walking back over at most three continuation bytes.
[[nodiscard]] std::size_t LastCodePointStart(std::string_view text) {
    std::size_t start = text.size() - 1;
    for (int back = 0; back < 3 && start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0U) == 0x80U; ++back) {
        --start;
    }
    return start;
}

} // namespace

bool AccountPattern::Matches(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    const std::size_t lastStart = LastCodePointStart(text);
    const auto last = platform::engine::utf8::DecodeAt(text, lastStart);
    // A malformed tail reads as a one-byte replacement, or stops short of the end.
    const bool malformed = (last.length == 1 && last.codePoint == platform::engine::utf8::Replacement) ||
                           lastStart + last.length != text.size();
    if (malformed || last.codePoint > LastBmp || last.codePoint == U'.' || last.codePoint == U'-') {
        return false;
    }
    const std::string_view body = text.substr(0, lastStart);
    return body.size() >= MinBody && body.size() <= MaxBody && std::all_of(body.begin(), body.end(), IsBodyChar);
}

} // namespace shell::lobby
