#include "platform/sdl/GlyphAtlas.hpp"

#include "platform/log/Log.hpp"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace platform::sdl {
namespace {

// Each bitmap is uploaded inside a transparent border of this width, so linear filtering at
// its edges never picks up what an earlier fill left in the padding.
constexpr int Border = 1;

} // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer, GlyphRasterizer& glyphs, std::function<void()> beforeReset, int side)
    : glyphs_(glyphs),
      beforeReset_(std::move(beforeReset)),
      side_(side),
      texture_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side, side)),
      packer_(side, side, 0) {
    if (!texture_) {
        log::Debug(std::string("sdl: no glyph texture, text will not be drawn: ") + SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    const std::vector<std::uint8_t> clear(static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4u, 0);
    SDL_UpdateTexture(texture_.get(), nullptr, clear.data(), side * 4);
}

std::optional<AtlasGlyph> GlyphAtlas::Find(char32_t codePoint, int pixelSize, bool bold) {
    const Key key{codePoint, pixelSize, bold};
    if (const auto found = entries_.find(key); found != entries_.end()) {
        return found->second;
    }
    if (!texture_) {
        return std::nullopt;
    }
    const std::optional<GlyphBitmap> bitmap = glyphs_.Render(codePoint, pixelSize, bold);
    std::optional<AtlasGlyph> glyph;
    if (bitmap) {
        auto corner = packer_.Place(bitmap->image.width + 2 * Border, bitmap->image.height + 2 * Border);
        if (!corner || entries_.size() >= MaxEntries) {
            Reset();
            corner = packer_.Place(bitmap->image.width + 2 * Border, bitmap->image.height + 2 * Border);
        }
        if (!corner) {
            return std::nullopt;  // larger than the whole texture
        }
        glyph = Upload(*bitmap, *corner);
    } else if (entries_.size() >= MaxEntries) {
        Reset();
    }
    entries_.emplace(key, glyph);
    return glyph;
}

void GlyphAtlas::Reset() {
    if (beforeReset_) {
        beforeReset_();
    }
    entries_.clear();
    packer_.Reset();
    ++resets_;
}

std::optional<AtlasGlyph> GlyphAtlas::Upload(const GlyphBitmap& bitmap, PixelPoint corner) {
    const int width = bitmap.image.width + 2 * Border;
    const int height = bitmap.image.height + 2 * Border;
    RasterImage bordered = RasterImage::Blank(width, height);
    const std::size_t rowBytes = static_cast<std::size_t>(bitmap.image.width) * 4u;
    for (int row = 0; row < bitmap.image.height; ++row) {
        std::copy_n(bitmap.image.rgba.begin() + static_cast<std::ptrdiff_t>(row * bitmap.image.width * 4),
                    rowBytes,
                    bordered.rgba.begin() + static_cast<std::ptrdiff_t>(((row + Border) * width + Border) * 4));
    }
    const SDL_Rect area{corner.x, corner.y, width, height};
    if (SDL_UpdateTexture(texture_.get(), &area, bordered.rgba.data(), width * 4) != 0) {
        return std::nullopt;
    }
    const auto side = static_cast<float>(side_);
    return AtlasGlyph{.uv = {static_cast<float>(corner.x + Border) / side, static_cast<float>(corner.y + Border) / side,
                             static_cast<float>(bitmap.image.width) / side,
                             static_cast<float>(bitmap.image.height) / side},
                      .left = static_cast<float>(bitmap.left),
                      .top = static_cast<float>(bitmap.top),
                      .width = static_cast<float>(bitmap.image.width),
                      .height = static_cast<float>(bitmap.image.height)};
}

} // namespace platform::sdl
