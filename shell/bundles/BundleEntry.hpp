#pragma once

#include "shell/bundles/Sha256.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shell::bundles {

// One bundle as the manifest lists it: what its bytes must be.
struct BundleEntry {
    std::string name;
    std::uint64_t size = 0;
    Sha256Digest sha256{};

    // Nothing when the bytes are exactly this bundle's (size, then SHA-256); otherwise what
    // differs, for the log.
    [[nodiscard]] std::optional<std::string> Mismatch(std::string_view bytes) const;

    friend bool operator==(const BundleEntry&, const BundleEntry&) = default;
};

} // namespace shell::bundles
