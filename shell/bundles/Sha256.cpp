#include "shell/bundles/Sha256.hpp"

#include <sodium.h>

#include <algorithm>

namespace shell::bundles {

Sha256Digest Sha256(std::string_view bytes) {
    // The library asks to be started before any use; hashing itself cannot fail.
    [[maybe_unused]] static const int started = sodium_init();
    Sha256Digest digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return digest;
}

std::string ToHex(const Sha256Digest& digest) {
    std::string hex(digest.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    hex.pop_back();
    return hex;
}

std::optional<Sha256Digest> ParseSha256Hex(std::string_view text) {
    // One spelling only, so a digest has one text: the cache's file name and the manifest's.
    const auto lowerHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    if (text.size() != Sha256Digest{}.size() * 2 || !std::ranges::all_of(text, lowerHex)) {
        return std::nullopt;
    }
    Sha256Digest digest{};
    std::size_t written = 0;
    if (sodium_hex2bin(digest.data(), digest.size(), text.data(), text.size(), nullptr, &written, nullptr) != 0 ||
        written != digest.size()) {
        return std::nullopt;
    }
    return digest;
}

} // namespace shell::bundles
