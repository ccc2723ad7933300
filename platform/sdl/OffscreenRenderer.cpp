#include "platform/sdl/OffscreenRenderer.hpp"

#include "platform/sdl/SdlHandles.hpp"

#include <SDL.h>
#include <SDL_image.h>

namespace platform::sdl {

OffscreenRenderer::OffscreenRenderer(int width, int height, TextFaces& faces)
    : target_(width, height), drawer_(target_, faces) {}

RenderStats OffscreenRenderer::Render(const engine::DrawList& list, engine::Color background) {
    // A table's floor covers the whole picture: filling it first would be 8 MB written for
    // nothing at 1920x1080.
    const auto& commands = list.Commands();
    const bool floored = !commands.empty() && commands.front().kind == engine::DrawKind::Quad &&
                         commands.front().index < list.Quads().size() &&
                         target_.Hides(list.Quads()[commands.front().index]);
    if (!floored) {
        target_.Clear(ToRgba8(background));
    }
    return drawer_.Render(list);
}

std::optional<std::string> OffscreenRenderer::SavePng(const std::filesystem::path& path) const {
    const Picture& image = target_.Canvas();
    // SDL wants a mutable pointer; writing a PNG only reads the pixels.
    const SurfacePointer surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()),
                                                                    image.width, image.height, 32, image.width * 4,
                                                                    SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        return path.string() + ": " + SDL_GetError();
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        return path.string() + ": " + IMG_GetError();
    }
    return std::nullopt;
}

} // namespace platform::sdl
