#pragma once

// Test support: a plain greedy encoder of QuickLZ level-3 blocks, so the level-3 decoder
// can be checked on round trips. It is not the published level-3 compressor (which finds
// better matches); it only writes conforming items, using each of the five item forms.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Kestrum::testing {

struct Level3Block {
    std::vector<std::uint8_t> bytes;
    // How many matches took each item form: 1-byte, 2-byte short, 2-byte long, 3-byte, 4-byte.
    std::array<int, 5> formsUsed{};
};

// A compressed level-3 block with the 9-byte header, or the 3-byte one when asked and the
// sizes fit a byte. An empty input gives an empty block.
[[nodiscard]] Level3Block EncodeLevel3(std::span<const std::uint8_t> input, bool shortHeader = false);

// The same block with its 9-byte header replaced by the 3-byte form (sizes below 256).
[[nodiscard]] std::vector<std::uint8_t> WithShortHeader(std::span<const std::uint8_t> block);

} // namespace Kestrum::testing
