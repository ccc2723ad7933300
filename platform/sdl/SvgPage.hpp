#pragma once

#include "platform/sdl/Pixels.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::sdl {

// One image that SVG art is rasterized into with librsvg and cairo, piece by piece: an
// atlas page, or a scratch image reused for one sprite after another and copied out. The art
// is taken as data: external files it names are never opened. Main thread only.
class SvgPage {
public:
    // A transparent page; sides are clamped to 1..8192.
    SvgPage(int width, int height);
    ~SvgPage();
    SvgPage(const SvgPage&) = delete;
    SvgPage& operator=(const SvgPage&) = delete;

    // Draws the document fitted into the rectangle (its aspect ratio kept as the file asks),
    // over whatever the rectangle held before (cleared first), nothing outside it. nullopt on
    // success, else why the art could not be drawn; then the rectangle is left transparent.
    [[nodiscard]] std::optional<std::string> Draw(std::string_view svg, int x, int y, int width, int height);

    // The part `from` of the page (clipped to it) written as straight-alpha RGBA into `to` with
    // its corner at `corner`, clipped to the picture; a malformed picture is left alone.
    void CopyInto(const PixelRect& from, Picture& to, PixelPoint corner) const;

    // The page as straight-alpha RGBA.
    [[nodiscard]] Picture ToImage() const;

private:
    struct Cairo;
    std::unique_ptr<Cairo> cairo_;
};

} // namespace platform::sdl
