#pragma once

#include "platform/sdl/PixelLanes.hpp"
#include "platform/sdl/SoftwareTexture.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

// One row of pixels composed from a source of texels, four pixels at a time: the inner loops
// of the software rasterizer, inlined into it. Texel positions are 16.16 fixed point.
namespace platform::sdl::detail {

using lanes::Pixels4;

inline constexpr int FractionBits = 16;
inline constexpr std::int64_t One = std::int64_t{1} << FractionBits;

// Four texels in pixel order, and whether they are all clear or all opaque, answered from
// ordinary registers before any vector is built.

// Four words in registers: texels fetched one by one.
struct WordGroup {
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    std::uint32_t c = 0;
    std::uint32_t d = 0;

    [[nodiscard]] bool Clear() const { return (a | b | c | d) == 0; }
    [[nodiscard]] bool Opaque() const { return (a & b & c & d) >= 0xFF000000u; }
    [[nodiscard]] Pixels4 Pixels() const { return lanes::Gather(a, b, c, d); }
};

// Four words side by side in memory: a run of a texture row.
struct RunGroup {
    const std::uint32_t* at;

    [[nodiscard]] bool Clear() const {
        const auto [low, high] = Halves();
        return (low | high) == 0;
    }
    [[nodiscard]] bool Opaque() const {
        constexpr std::uint64_t Alphas = 0xFF000000FF000000u;
        const auto [low, high] = Halves();
        return (low & high & Alphas) == Alphas;
    }
    [[nodiscard]] Pixels4 Pixels() const { return lanes::Load(at); }

private:
    [[nodiscard]] std::array<std::uint64_t, 2> Halves() const {
        std::array<std::uint64_t, 2> halves{};
        std::memcpy(halves.data(), at, sizeof halves);
        return halves;
    }
};

// Texel sources for ComposeRow, read in pixel order: Next() gives the texel under the next
// pixel, Next4() the group under the next four.

// One colour everywhere: plain quads.
class SameTexel {
public:
    explicit SameTexel(std::uint32_t word) : word_(word) {}
    [[nodiscard]] std::uint32_t Next() const { return word_; }
    [[nodiscard]] WordGroup Next4() const { return {word_, word_, word_, word_}; }

private:
    std::uint32_t word_;
};

// One texel per pixel along a texture row: a sprite drawn at the size it was rasterized for.
class ContiguousTexels {
public:
    explicit ContiguousTexels(const std::uint32_t* first) : at_(first) {}
    [[nodiscard]] std::uint32_t Next() { return *at_++; }
    [[nodiscard]] RunGroup Next4() {
        const RunGroup four{at_};
        at_ += 4;
        return four;
    }

private:
    const std::uint32_t* at_;
};

// Any other mapping: the position stepped per pixel. Clamped reads the edge texel past the
// texture's sides; it is only paid for rows that reach past them.
template <bool Clamped>
class SteppedTexels {
public:
    SteppedTexels(const SoftwareTexture& texture, std::int64_t u, std::int64_t v, std::int64_t du, std::int64_t dv)
        : texels_(texture.Row(0)),
          stride_(texture.Stride()),
          maxU_(texture.Width() - 1),
          maxV_(texture.Height() - 1),
          u_(u),
          v_(v),
          du_(du),
          dv_(dv) {}

    [[gnu::always_inline]] std::uint32_t Next() {
        std::int64_t tu = u_ >> FractionBits;
        std::int64_t tv = v_ >> FractionBits;
        if constexpr (Clamped) {
            tu = std::clamp<std::int64_t>(tu, 0, maxU_);
            tv = std::clamp<std::int64_t>(tv, 0, maxV_);
        }
        u_ += du_;
        v_ += dv_;
        return texels_[tv * stride_ + tu];
    }
    [[gnu::always_inline]] WordGroup Next4() {
        WordGroup four;
        four.a = Next();
        four.b = Next();
        four.c = Next();
        four.d = Next();
        return four;
    }

private:
    const std::uint32_t* texels_;
    std::int64_t stride_;
    std::int64_t maxU_;
    std::int64_t maxV_;
    std::int64_t u_;
    std::int64_t v_;
    std::int64_t du_;
    std::int64_t dv_;
};

// The quad's colour as Compose applies it.
struct Tint {
    Pixels4 color{};    // premultiplied, in all four pixels
    bool opaque = true; // alpha 255, so opaque texels stay opaque
};

// Four texels onto the four pixels at out: nothing when all are clear, stored when all come
// out opaque, blended otherwise.
template <bool Tinted, class Group>
[[gnu::always_inline]] inline void Compose(std::uint8_t* out, const Group& group, const Tint& tint) {
    if (group.Clear()) {
        return; // most of a glyph's box, the margins of a sprite
    }
    const Pixels4 texels = group.Pixels();
    const bool opaque = group.Opaque();
    if constexpr (Tinted) {
        if (opaque && tint.opaque) {
            lanes::Store(out, lanes::Tint(texels, tint.color));
        } else {
            lanes::Store(out, lanes::TintOver(texels, tint.color, lanes::Load(out)));
        }
    } else if (opaque) {
        lanes::Store(out, texels);
    } else {
        lanes::Store(out, lanes::Over(texels, lanes::Load(out)));
    }
}

// count pixels from out on, four at a time; the last one to three through a scratch group.
template <bool Tinted, class Texels>
void ComposeRow(std::uint8_t* out, int count, Texels texels, const Tint& tint) {
    int done = 0;
    for (; done + 4 <= count; done += 4, out += 16) {
        Compose<Tinted>(out, texels.Next4(), tint);
    }
    const int rest = count - done;
    if (rest == 0) {
        return;
    }
    // Spelled out pixel by pixel: as loops, GCC turns the copies into memcpy calls.
    WordGroup last;
    last.a = texels.Next();
    last.b = rest > 1 ? texels.Next() : 0;
    last.c = rest > 2 ? texels.Next() : 0;
    std::uint8_t scratch[16] = {};
    std::memcpy(scratch, out, 4);
    if (rest > 1) {
        std::memcpy(scratch + 4, out + 4, 4);
    }
    if (rest > 2) {
        std::memcpy(scratch + 8, out + 8, 4);
    }
    Compose<Tinted>(scratch, last, tint);
    std::memcpy(out, scratch, 4);
    if (rest > 1) {
        std::memcpy(out + 4, scratch + 4, 4);
    }
    if (rest > 2) {
        std::memcpy(out + 8, scratch + 8, 4);
    }
}

} // namespace platform::sdl::detail
