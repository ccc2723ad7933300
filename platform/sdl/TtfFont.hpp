#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <memory>

namespace platform::sdl {

// One open SDL_ttf face, with the library initialised for as long as it lives (SDL_ttf
// counts its users). Internal to platform/sdl. Main thread only.
class TtfFont {
public:
    // nullptr (and a log line) when the file cannot be opened. synthesizeBold emboldens a
    // regular face for families without a bold one.
    [[nodiscard]] static std::unique_ptr<TtfFont> Open(const std::filesystem::path& file, int pixelSize,
                                                       bool synthesizeBold, int hinting);
    ~TtfFont();
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    [[nodiscard]] TTF_Font* Get() const { return font_; }
    // Changes the size in place (SDL_ttf drops its own glyph cache then); false on failure.
    bool SetPixelSize(int pixelSize);

private:
    TtfFont(TTF_Font* font, int pixelSize) : font_(font), pixelSize_(pixelSize) {}

    TTF_Font* font_;
    int pixelSize_;
};

} // namespace platform::sdl
