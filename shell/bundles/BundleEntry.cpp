/*
 * Compares bytes with a manifest entry, size first, so a cut or overlong download is reported
 * without hashing it.
 */
#include "shell/bundles/BundleEntry.hpp"

namespace shell::bundles {

std::optional<std::string> BundleEntry::Mismatch(std::string_view bytes) const {
    if (bytes.size() != size) {
        return std::to_string(bytes.size()) + " bytes instead of " + std::to_string(size);
    }
    if (const Sha256Digest actual = Sha256(bytes); actual != sha256) {
        return "SHA-256 " + ToHex(actual) + " instead of " + ToHex(sha256);
    }
    return std::nullopt;
}

} // namespace shell::bundles
