/*
 * Fills a buffer from one generator with a fixed seed, switching between word tokens and raw
 * random bytes every 4096 bytes, so the 1048576 bytes hold 256 stretches, text first.
 */
#include "MixedData.hpp"

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <string_view>

namespace codecbench {

std::vector<std::uint8_t> MixedMegabyte() {
    constexpr std::size_t Size = 1 << 20;
    constexpr std::size_t Stretch = 4096;
    constexpr std::array<std::string_view, 12> Words{
        "cá", "mập", "bàn", "bắn", "vàng", "\"cash\":", "level", "seat,", "wave.", "route", "{\"", "ngư dân"};
    std::mt19937 random(20240611);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(Size);
    for (bool text = true; bytes.size() < Size; text = !text) {
        const std::size_t end = std::min(Size, bytes.size() + Stretch);
        while (bytes.size() < end) {
            if (!text) {
                bytes.push_back(static_cast<std::uint8_t>(random()));
                continue;
            }
            std::string token(Words[random() % Words.size()]);
            if (random() % 3 == 0) {
                token += std::to_string(random() % 100000);
            }
            token += ' ';
            for (const char c : token) {
                // A token that reaches the end of its stretch is cut there, which keeps each
                // stretch at exactly 4096 bytes; the cut can fall inside a multi-byte character.
                if (bytes.size() < end) {
                    bytes.push_back(static_cast<std::uint8_t>(c));
                }
            }
        }
    }
    return bytes;
}

} // namespace codecbench
