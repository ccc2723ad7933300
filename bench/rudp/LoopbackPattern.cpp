/*
 * Builds a repeatable message of the requested size, its filler computed from index and position.
 */
#include "bench/rudp/LoopbackPattern.hpp"

namespace rudpbench {

std::vector<std::uint8_t> PatternMessage(std::uint32_t index, std::size_t size) {
    std::vector<std::uint8_t> message(size);
    for (std::size_t i = 0; i < size; ++i)
        message[i] = static_cast<std::uint8_t>(index * 131u + i * 7u);
    // Runs after the filler so the index survives; sizes under 4 keep only its low bytes.
    for (std::size_t i = 0; i < 4 && i < size; ++i)
        message[i] = static_cast<std::uint8_t>(index >> (8 * i));
    return message;
}

} // namespace rudpbench
