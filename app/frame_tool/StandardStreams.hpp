#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace frametool {

// All of stdin, byte for byte.
[[nodiscard]] std::vector<std::uint8_t> ReadStdin();
[[nodiscard]] std::string ReadStdinText();
// The bytes to stdout unchanged; throws std::runtime_error when stdout fails.
void WriteStdout(std::span<const std::uint8_t> bytes);

} // namespace frametool
