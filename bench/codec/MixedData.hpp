#pragma once

// A large input of the kinds a block compressor meets: alternating stretches of text and of
// random bytes, seeded, the same on every run.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace codecbench {

// 1 MiB in 4 KiB stretches, half of them words and numbers, half random bytes.
[[nodiscard]] std::vector<std::uint8_t> MixedMegabyte();

} // namespace codecbench
