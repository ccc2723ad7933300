/*
 * Joins base, platform folder and bundle name with slashes: "base" and "x" give "base/android/x".
 */
#include "shell/bundles/BundleAddress.hpp"

namespace shell::bundles {

std::string BundleAddress(std::string_view baseAddress, std::string_view bundleName) {
    std::string address(baseAddress);
    address += '/';
    address += TargetPlatformFolder;
    address += '/';
    address += bundleName;
    return address;
}

} // namespace shell::bundles
