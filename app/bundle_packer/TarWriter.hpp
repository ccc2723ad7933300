#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace bundlepacker {

struct TarFile {
    std::string_view path;
    std::string_view bytes;
};

struct TarResult {
    std::optional<std::string> bytes;
    // Why bytes is absent (libarchive's text, e.g. a path too long for ustar).
    std::string error;
};

// An uncompressed ustar archive of regular files in the given order. Nothing of the machine
// goes in: every file has mode 0644, owner and group 0 without names, and time 0, so the
// same files give the same bytes anywhere. The last block is padded to 512 bytes only.
[[nodiscard]] TarResult WriteTar(std::span<const TarFile> files);

} // namespace bundlepacker
