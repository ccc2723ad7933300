#pragma once

#include "platform/engine/Math.hpp"
#include "platform/sdl/DrawTarget.hpp"
#include "platform/sdl/GlyphRasterizer.hpp"
#include "platform/sdl/OutlinedGlyph.hpp"
#include "platform/sdl/ShelfPacker.hpp"

#include <optional>
#include <unordered_map>

namespace platform::sdl {

// A glyph as the atlas holds it.
struct AtlasGlyph {
    engine::Rect uv;
    // The bitmap's box from the pen point on the baseline, in pixels of its raster size.
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// The glyph cache of one draw target: glyph bitmaps packed into its texture
// DrawTarget::GlyphPageTexture as text first needs them. Bounded: when the page (or the entry
// count) is full, everything is forgotten and the cache fills again; the target is flushed
// first, so quads queued against the old layout are drawn before the page changes.
// Internal to platform/sdl. Main thread only.
class GlyphAtlas {
public:
    static constexpr std::size_t MaxEntries = 8192;

    GlyphAtlas(DrawTarget& target, GlyphRasterizer& glyphs, int side = 1024);

    // The glyph at that raster size, rasterized on first use; nullopt when it draws nothing
    // (or the target refused the page). With an outline, the glyph baked with it (drawn
    // untinted); each outline and its colours is a glyph of its own.
    [[nodiscard]] std::optional<AtlasGlyph> Find(char32_t codePoint, int pixelSize, bool bold,
                                                 const std::optional<GlyphOutline>& outline = std::nullopt);
    // How often the cache was emptied since it was made.
    [[nodiscard]] int Resets() const { return resets_; }

private:
    struct Key {
        char32_t codePoint;
        int pixelSize;
        bool bold;
        std::optional<GlyphOutline> outline;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    void Reset();
    [[nodiscard]] AtlasGlyph Upload(const GlyphBitmap& bitmap, PixelPoint corner);

    DrawTarget& target_;
    GlyphRasterizer& glyphs_;
    int side_;
    bool ready_;
    ShelfPacker packer_;
    // nullopt entries remember glyphs without ink.
    std::unordered_map<Key, std::optional<AtlasGlyph>, KeyHash> entries_;
    int resets_ = 0;
};

} // namespace platform::sdl
