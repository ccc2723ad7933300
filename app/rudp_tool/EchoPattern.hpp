#pragma once
// The test message of the link check: the index as int32 little-endian, then bytes derived
// from it, so a reordered, mixed or damaged echo shows.

#include <cstdint>
#include <span>
#include <vector>

namespace rudptool {

[[nodiscard]] std::vector<std::uint8_t> MakeMessage(std::int32_t index, std::size_t size);
// The index when the message is exactly what MakeMessage(index, size) gives; -1 otherwise.
[[nodiscard]] std::int64_t CheckMessage(std::span<const std::uint8_t> message, std::size_t size);

} // namespace rudptool
