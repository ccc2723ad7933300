#pragma once
// The message pattern both libraries are measured with: batches of ReliableOrdered messages
// (index as int32 LE, then bytes derived from it) one way, and single small echoes.

#include <cstdint>
#include <vector>

namespace rudpbench {

inline constexpr int Batch = 1000;          // messages per throughput iteration
inline constexpr std::size_t EchoSize = 32; // bytes of a round-trip message

[[nodiscard]] std::vector<std::uint8_t> PatternMessage(std::uint32_t index, std::size_t size);

} // namespace rudpbench
