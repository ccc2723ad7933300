/*
 * Builds numbered test messages and recognises them again by recomputing their bytes from the
 * index they carry, so the receiver needs no copy of what was sent.
 */
#include "app/rudp_tool/EchoPattern.hpp"

#include <algorithm>

namespace rudptool {

namespace {
constexpr std::size_t IndexSize = 4;

std::uint8_t PatternByte(std::int32_t index, std::size_t position) {
    // Unsigned arithmetic wraps without undefined behaviour, and the cast keeps the low 8 bits:
    // index 2 at position 4 gives 262 + 28 + 1 = 291, stored as 35.
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(index) * 131u + position * 7u + 1u);
}
} // namespace

std::vector<std::uint8_t> MakeMessage(std::int32_t index, std::size_t size) {
    std::vector<std::uint8_t> message(std::max(size, IndexSize));
    const auto bits = static_cast<std::uint32_t>(index);
    for (std::size_t i = 0; i < IndexSize; ++i)
        message[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    for (std::size_t i = IndexSize; i < message.size(); ++i)
        message[i] = PatternByte(index, i);
    return message;
}

std::int64_t CheckMessage(std::span<const std::uint8_t> message, std::size_t size) {
    // The expected length is raised to 4 just as MakeMessage does, so the index can be read
    // without running past the end.
    if (message.size() != std::max(size, IndexSize)) return -1;
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < IndexSize; ++i)
        bits |= static_cast<std::uint32_t>(message[i]) << (8 * i);
    const auto index = static_cast<std::int32_t>(bits);
    for (std::size_t i = IndexSize; i < message.size(); ++i) {
        if (message[i] != PatternByte(index, i)) return -1;
    }
    return index;
}

} // namespace rudptool
