/*
 * Checks a bundle name by length, first character and allowed characters, so path separators and
 * upper-case letters are refused.
 */
#include "shell/bundles/BundleName.hpp"

#include <algorithm>

namespace shell::bundles {

bool IsBundleName(std::string_view name) {
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    };
    // The empty test must stay ahead of front(), which is undefined on an empty view.
    return !name.empty() && name.size() <= MaxBundleNameBytes && name.front() != '.' &&
           std::ranges::all_of(name, allowed);
}

} // namespace shell::bundles
