#pragma once

#include <cstddef>
#include <string_view>

namespace shell::bundles {

inline constexpr std::size_t MaxArchivePathBytes = 255;
inline constexpr std::size_t MaxArchivePathDepth = 16;

// A file's path inside a bundle, which stays inside whatever folder it is unpacked to: 1 to
// 255 bytes of '/'-separated names, at most 16 of them, none empty, "." or "..", and none
// holding '\\', NUL or another control character. So no absolute path, no "a//b", no
// trailing '/'.
[[nodiscard]] bool IsArchivePath(std::string_view path);

} // namespace shell::bundles
