#pragma once

#include <cstddef>
#include <string_view>

namespace shell::bundles {

inline constexpr std::size_t MaxBundleNameBytes = 64;

// A bundle name is also a file name on the server and in an address: 1 to 64 of
// "a-z 0-9 _ - .", not starting with ".".
[[nodiscard]] bool IsBundleName(std::string_view name);

} // namespace shell::bundles
