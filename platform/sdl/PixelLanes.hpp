#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// Arithmetic on four premultiplied RGBA pixels at once, as GCC vector extensions (SSE2 or NEON
// code, no intrinsics): bytes for loading and storing, 16-bit lanes for products, which hold
// any product of two channels. Two pixels' lanes fill one 16-byte register. Internal to the
// software rasterizer.
namespace platform::sdl::lanes {

using Pixels4 = std::uint8_t __attribute__((vector_size(16)));
using Words4 = std::uint32_t __attribute__((vector_size(16)));
using Wide2 = std::uint16_t __attribute__((vector_size(16)));

// Forced inline throughout: these run per pixel, and GCC keeps some out of line otherwise.

[[gnu::always_inline]] inline Pixels4 Load(const void* at) {
    Pixels4 pixels;
    std::memcpy(&pixels, at, sizeof pixels);
    return pixels;
}

[[gnu::always_inline]] inline void Store(void* at, Pixels4 pixels) { std::memcpy(at, &pixels, sizeof pixels); }

// Four pixel words in registers (through memory, the vector load would wait for the four
// word stores to retire).
[[gnu::always_inline]] inline Pixels4 Gather(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    return std::bit_cast<Pixels4>(Words4{a, b, c, d});
}

[[gnu::always_inline]] inline Pixels4 Splat(std::uint32_t word) { return Gather(word, word, word, word); }

// The first two and the last two pixels as lanes (bytes interleaved with zeros), and back
// (the low byte of every lane, which is all of a lane of at most 255).
[[gnu::always_inline]] inline Wide2 Low(Pixels4 pixels) {
    return std::bit_cast<Wide2>(
        __builtin_shufflevector(pixels, Pixels4{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}
[[gnu::always_inline]] inline Wide2 High(Pixels4 pixels) {
    return std::bit_cast<Wide2>(
        __builtin_shufflevector(pixels, Pixels4{}, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31));
}
[[gnu::always_inline]] inline Pixels4 Join(Wide2 low, Wide2 high) {
    return __builtin_shufflevector(std::bit_cast<Pixels4>(low), std::bit_cast<Pixels4>(high), 0, 2, 4, 6, 8, 10, 12, 14,
                                   16, 18, 20, 22, 24, 26, 28, 30);
}

// x / 255 rounded, exact for every x up to 255 * 255.
[[gnu::always_inline]] inline Wide2 Div255(Wide2 x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// src over dst for two pixels: src + dst * (1 - src alpha) in every channel.
[[gnu::always_inline]] inline Wide2 Over(Wide2 src, Wide2 dst) {
    const Wide2 alpha = __builtin_shufflevector(src, src, 3, 3, 3, 3, 7, 7, 7, 7);
    return src + Div255(dst * (255 - alpha));
}

// Premultiplied pixels times a premultiplied colour: the colour's tint and fade.
[[gnu::always_inline]] inline Pixels4 Tint(Pixels4 pixels, Pixels4 color) {
    return Join(Div255(Low(pixels) * Low(color)), Div255(High(pixels) * High(color)));
}

// Tint(pixels, color) over dst, the tinted pixels kept in lanes between the two steps.
[[gnu::always_inline]] inline Pixels4 TintOver(Pixels4 pixels, Pixels4 color, Pixels4 dst) {
    const Wide2 low = Div255(Low(pixels) * Low(color));
    const Wide2 high = Div255(High(pixels) * High(color));
    return Join(Over(low, Low(dst)), Over(high, High(dst)));
}

// Four straight pixels premultiplied: every colour channel times its pixel's alpha, each
// rounded as Div255 does, alpha kept. (Each alpha is spread over its word's colour bytes by
// a multiply: SSE2 has no byte shuffle.)
[[gnu::always_inline]] inline Pixels4 Premultiply(Pixels4 straight) {
    const Words4 alphas = (std::bit_cast<Words4>(straight) >> 24) * 0x00010101u | 0xFF000000u;
    const Pixels4 factors = std::bit_cast<Pixels4>(alphas);
    return Join(Div255(Low(straight) * Low(factors)), Div255(High(straight) * High(factors)));
}

// Premultiplied src over dst: src + dst * (1 - src alpha) in every channel, alpha included,
// which is SDL's blend mode (colour = src * a + dst * (1 - a), alpha = a + dst alpha * (1 - a))
// with the source's colour premultiplied.
[[gnu::always_inline]] inline Pixels4 Over(Pixels4 src, Pixels4 dst) {
    return Join(Over(Low(src), Low(dst)), Over(High(src), High(dst)));
}

} // namespace platform::sdl::lanes
