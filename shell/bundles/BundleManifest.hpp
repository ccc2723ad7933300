#pragma once

#include "shell/bundles/BundleEntry.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace shell::bundles {

// The list of scene bundles a server offers: for each its name, size and SHA-256. It is the
// bundle named ManifestBundleName, a JSON text (format in assets/README.md, "Bundles"):
//
//   {"format": 1, "bundles": [{"name": "scene_lobby", "size": 10240, "sha256": "<64 hex>"}]}
class BundleManifest {
public:
    static constexpr std::int64_t Format = 1;
    // Bounds on what a server may send; anything past them is refused whole.
    static constexpr std::size_t MaxTextBytes = 64 * 1024;
    static constexpr std::size_t MaxBundles = 64;
    static constexpr std::uint64_t MaxBundleBytes = 32 * 1024 * 1024;

    BundleManifest() = default;
    // Entries in any order; they are kept sorted by name. The caller gives valid ones (the
    // packer); Parse checks what comes from outside.
    explicit BundleManifest(std::vector<BundleEntry> entries);

    // Hostile text: the manifest, or why not. Refused: more than MaxTextBytes, text that is
    // not a JSON object, another format, more than MaxBundles bundles, a name that is not a
    // bundle name (or is the manifest's own), a name twice, a size that is not a whole number
    // from 1 to MaxBundleBytes, a SHA-256 that is not 64 lower-case hex digits. Other keys
    // are ignored.
    [[nodiscard]] static std::variant<BundleManifest, std::string> Parse(std::string_view text);

    // The text Parse reads back, the same for the same entries (one line per bundle).
    [[nodiscard]] std::string ToText() const;

    // The entry of a bundle, or null; valid while the manifest lives.
    [[nodiscard]] const BundleEntry* Find(std::string_view name) const;
    [[nodiscard]] const std::vector<BundleEntry>& Entries() const { return entries_; }

private:
    std::vector<BundleEntry> entries_;
};

} // namespace shell::bundles
