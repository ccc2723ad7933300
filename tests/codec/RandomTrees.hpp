#pragma once

// Test support: random node trees and byte strings made from a seeded generator, so every
// run of a test sees the same inputs.
#include "messaging/json/JSON.hpp"

#include <cstdint>
#include <random>
#include <vector>

namespace Kestrum::testing {

// A tree of every node class and scalar width: objects and arrays (now and then with 256
// or more entries, to take the Big forms), binaries, Vietnamese and ASCII strings that stay
// strings when typed again, typed numbers, bools and nulls.
[[nodiscard]] NodeRef RandomTree(std::mt19937& random, int maxDepth = 5);

// Bytes of a chosen character: random noise, long runs, or text with repeats at near and
// far distances (what a QuickLZ encoder finds matches in).
enum class ByteShape { Noise, Runs, Repeats };
[[nodiscard]] std::vector<std::uint8_t> RandomBytes(std::mt19937& random, std::size_t size, ByteShape shape);

} // namespace Kestrum::testing
