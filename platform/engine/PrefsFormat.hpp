#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The stored settings' file: a header line, then one line per entry, sorted by key, each
// length-prefixed so keys and texts may hold any bytes:
//
//   roziz-settings 1
//   i <key bytes> <key> <decimal int>
//   f <key bytes> <key> <shortest float>
//   s <key bytes> <key> <text bytes> <text>
namespace platform::engine::prefs_format {

using Value = std::variant<int, float, std::string>;
using Entries = std::map<std::string, Value, std::less<>>;

struct Limits {
    std::size_t maxKeyBytes = 0;
    std::size_t maxStringBytes = 0;
    std::size_t maxEntries = 0;
    std::size_t maxTotalBytes = 0;
};

// Bytes a key and its value count against maxTotalBytes.
[[nodiscard]] std::size_t Footprint(std::string_view key, const Value& value);

[[nodiscard]] std::string Encode(const Entries& entries);

// The entries of a whole file, or why it is not one: a bad header, a malformed or truncated
// entry, a repeated key, a non-finite float, or anything past the limits.
struct Decoded {
    Entries entries;
    std::size_t totalBytes = 0;
    std::string error;
};
[[nodiscard]] Decoded Decode(std::string_view bytes, const Limits& limits);

} // namespace platform::engine::prefs_format
