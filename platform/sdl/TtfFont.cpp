#include "platform/sdl/TtfFont.hpp"

#include "platform/log/Log.hpp"

namespace platform::sdl {

std::unique_ptr<TtfFont> TtfFont::Open(const std::filesystem::path& file, int pixelSize, bool synthesizeBold,
                                       int hinting) {
    if (TTF_Init() != 0) {
        log::Debug(std::string("sdl: SDL_ttf failed: ") + TTF_GetError());
        return nullptr;
    }
    // SDL_ttf's point sizes are at 72 dots per inch: a point is a pixel.
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (font == nullptr) {
        log::Debug("sdl: cannot open font " + file.string() + ": " + TTF_GetError());
        TTF_Quit();
        return nullptr;
    }
    TTF_SetFontHinting(font, hinting);
    TTF_SetFontKerning(font, 0); // layout sums per-glyph advances; drawing must do the same
    if (synthesizeBold) {
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    return std::unique_ptr<TtfFont>(new TtfFont(font, pixelSize));
}

TtfFont::~TtfFont() {
    TTF_CloseFont(font_);
    TTF_Quit();
}

bool TtfFont::SetPixelSize(int pixelSize) {
    if (pixelSize == pixelSize_) {
        return true;
    }
    if (TTF_SetFontSize(font_, pixelSize) != 0) {
        return false;
    }
    pixelSize_ = pixelSize;
    return true;
}

} // namespace platform::sdl
