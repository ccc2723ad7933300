#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shell::bundles {

using Sha256Digest = std::array<std::uint8_t, 32>;

// The SHA-256 of the bytes (libsodium). Any thread.
[[nodiscard]] Sha256Digest Sha256(std::string_view bytes);

// 64 lower-case hex digits.
[[nodiscard]] std::string ToHex(const Sha256Digest& digest);
// The digest of exactly 64 lower-case hex digits; nothing for any other text.
[[nodiscard]] std::optional<Sha256Digest> ParseSha256Hex(std::string_view text);

} // namespace shell::bundles
