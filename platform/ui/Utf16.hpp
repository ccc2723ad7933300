#pragma once

#include <cstddef>
#include <string_view>

// Lengths in UTF-16 code units of UTF-8 text, as the screens count them when they cut names
// ("at most 16 characters" of a 16-bit string). A malformed byte counts as one unit (it shows
// as U+FFFD).
namespace platform::ui::utf16 {

// 1 unit per code point of the Basic Multilingual Plane, 2 for one beyond it.
[[nodiscard]] std::size_t Length(std::string_view utf8);

// The longest prefix of utf8 that is at most units long in UTF-16, cut between code points.
// Where a 16-bit cut would fall inside a surrogate pair the prefix stops before that pair
// (UTF-8 cannot hold half of one), so it may be one unit shorter than asked.
[[nodiscard]] std::string_view Prefix(std::string_view utf8, std::size_t units);

} // namespace platform::ui::utf16
