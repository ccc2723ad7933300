/*
 * Checks a bundle path by walking its '/'-separated names and refusing at the first bad one.
 */
#include "shell/bundles/ArchivePath.hpp"

#include <algorithm>

namespace shell::bundles {

namespace {

[[nodiscard]] bool IsPathName(std::string_view name) {
    // The cast keeps UTF-8 bytes allowed: where char is signed, 0xC3 would be -61 and fall below
    // 0x20.
    const auto plain = [](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != 0x7F && c != '\\'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::all_of(name, plain);
}

} // namespace

bool IsArchivePath(std::string_view path) {
    if (path.empty() || path.size() > MaxArchivePathBytes) {
        return false;
    }
    std::size_t depth = 0;
    for (std::size_t start = 0;; ++depth) {
        const std::size_t slash = path.find('/', start);
        // For "a/" the second start is 2, the end of the text, so the last name is empty and
        // refused.
        const std::string_view name = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (depth >= MaxArchivePathDepth || !IsPathName(name)) {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        start = slash + 1;
    }
}

} // namespace shell::bundles
