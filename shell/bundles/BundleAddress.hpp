#pragma once

#include <string>
#include <string_view>

namespace shell::bundles {

// Bundles live under "{base}/{platform}/{bundle}"; this client is built for one platform folder.
inline constexpr std::string_view TargetPlatformFolder = "android";
// The manifest is the bundle named like the platform folder: "{base}/android/android".
inline constexpr std::string_view ManifestBundleName = "android";

// The address of a bundle; the base is used as given (an empty base gives "/android/...").
[[nodiscard]] std::string BundleAddress(std::string_view baseAddress, std::string_view bundleName);

} // namespace shell::bundles
