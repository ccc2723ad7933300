/*
 * Serves glyphs from one texture page, drawing each into it on first request. Find looks the key
 * up, and on a miss rasterizes the glyph, bakes the outline if there is one, reserves a place with
 * the packer and uploads the bitmap. The entries and the packer describe the same page, so Reset
 * empties both together.
 */
#include "platform/sdl/GlyphAtlas.hpp"

#include "platform/log/Log.hpp"

#include <algorithm>

namespace platform::sdl {
namespace {

// Each bitmap is uploaded inside a transparent border of this width, so linear filtering at
// its edges never picks up what an earlier fill left around it.
constexpr int Border = 1;

// Packs the four bytes with the first one lowest: {1, 2, 3, 4} becomes 0x04030201.
std::uint64_t Word(Rgba8 colour) {
    return std::uint64_t{colour[0]} | std::uint64_t{colour[1]} << 8 | std::uint64_t{colour[2]} << 16 |
           std::uint64_t{colour[3]} << 24;
}

} // namespace

// Equal keys must give equal hashes, so a field that operator== ignored could not be mixed in
// here. Different keys may collide; the map then tells them apart with operator==.
std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    std::uint64_t bits =
        (std::uint64_t{key.codePoint} << 16) ^ (static_cast<std::uint64_t>(key.pixelSize) << 1) ^ (key.bold ? 1u : 0u);
    if (key.outline) {
        const GlyphOutline& o = *key.outline;
        const auto distance = static_cast<std::uint64_t>(static_cast<std::uint32_t>(o.dx) << 16 ^
                                                         static_cast<std::uint32_t>(o.dy));
        bits ^= ((Word(o.outline) << 32 | Word(o.fill)) ^ (distance + 1) << 48) * 0x9E3779B97F4A7C15u;
    }
    return std::hash<std::uint64_t>{}(bits);
}

// The page is requested once, here. If the target refuses it, ready_ stays false for the atlas's
// whole life and Find returns nullopt without rasterizing anything.
GlyphAtlas::GlyphAtlas(DrawTarget& target, GlyphRasterizer& glyphs, int side)
    : target_(target),
      glyphs_(glyphs),
      side_(side),
      ready_(target.PutTexture(DrawTarget::GlyphPageTexture, BlankPicture(side, side))),
      packer_(side, side, 0) {
    if (!ready_) {
        log::Debug("sdl: no glyph texture, text will not be drawn");
    }
}

std::optional<AtlasGlyph> GlyphAtlas::Find(char32_t codePoint, int pixelSize, bool bold,
                                           const std::optional<GlyphOutline>& outline) {
    const Key key{codePoint, pixelSize, bold, outline};
    // A hit may itself hold nullopt, which keeps a space from being rasterized again at each use.
    if (const auto found = entries_.find(key); found != entries_.end()) {
        return found->second;
    }
    if (!ready_) {
        return std::nullopt;
    }
    // Glyphs without ink take no room on the page but do count here, so the map stays bounded even
    // when the packer never fills up.
    if (entries_.size() >= MaxEntries) {
        Reset();
    }
    std::optional<GlyphBitmap> bitmap = glyphs_.Render(codePoint, pixelSize, bold);
    if (bitmap && outline) {
        bitmap = BakeOutline(*bitmap, *outline);
    }
    std::optional<AtlasGlyph> glyph;
    if (bitmap) {
        const int width = bitmap->image.width + 2 * Border;
        const int height = bitmap->image.height + 2 * Border;
        auto corner = packer_.Place(width, height);
        // The first failure may only mean that the page is full, so it is emptied and the
        // placement tried once more.
        if (!corner) {
            Reset();
            corner = packer_.Place(width, height);
        }
        if (!corner) {
            return std::nullopt; // larger than the whole page
        }
        glyph = Upload(*bitmap, *corner);
    }
    entries_.emplace(key, glyph);
    return glyph;
}

// An AtlasGlyph handed out earlier keeps its old uv, whose pixels later uploads may replace. A
// caller holding on to one can notice this by a change in Resets().
void GlyphAtlas::Reset() {
    target_.Flush();
    entries_.clear();
    packer_.Reset();
    ++resets_;
}

AtlasGlyph GlyphAtlas::Upload(const GlyphBitmap& bitmap, PixelPoint corner) {
    const int width = bitmap.image.width + 2 * Border;
    Picture bordered = BlankPicture(width, bitmap.image.height + 2 * Border);
    const auto rowBytes = static_cast<std::ptrdiff_t>(bitmap.image.width) * 4;
    for (int row = 0; row < bitmap.image.height; ++row) {
        // Each row lands one pixel in and one down: for a bitmap 10 wide, bordered is 12 wide and
        // row 0 starts at pixel 13, byte 52.
        std::copy_n(bitmap.image.rgba.begin() + row * rowBytes, rowBytes,
                    bordered.rgba.begin() + static_cast<std::ptrdiff_t>(((row + Border) * width + Border) * 4));
    }
    target_.UpdateTexture(DrawTarget::GlyphPageTexture, bordered, corner);
    const auto side = static_cast<float>(side_);
    // The uv leaves the border out: a corner at x = 100 on a page of 1024 gives 101 / 1024.
    return AtlasGlyph{
        .uv = {static_cast<float>(corner.x + Border) / side, static_cast<float>(corner.y + Border) / side,
               static_cast<float>(bitmap.image.width) / side, static_cast<float>(bitmap.image.height) / side},
        .left = static_cast<float>(bitmap.left),
        .top = static_cast<float>(bitmap.top),
        .width = static_cast<float>(bitmap.image.width),
        .height = static_cast<float>(bitmap.image.height)};
}

} // namespace platform::sdl
