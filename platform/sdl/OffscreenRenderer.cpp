#include "platform/sdl/OffscreenRenderer.hpp"

#include "platform/log/Log.hpp"
#include "platform/sdl/GeometryBatch.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace platform::sdl {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height, TextFaces& faces) {
    constexpr int MaxSide = 8192;
    SurfacePointer surface(SDL_CreateRGBSurfaceWithFormat(0, std::clamp(width, 1, MaxSide),
                                                          std::clamp(height, 1, MaxSide), 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        log::Debug(std::string("sdl: no offscreen image: ") + SDL_GetError());
        return nullptr;
    }
    RendererPointer renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
        log::Debug(std::string("sdl: no software renderer: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(std::move(surface), std::move(renderer), faces));
}

OffscreenRenderer::OffscreenRenderer(SurfacePointer surface, RendererPointer renderer, TextFaces& faces)
    : surface_(std::move(surface)),
      renderer_(std::move(renderer)),
      drawer_(std::make_unique<DrawListRenderer>(renderer_.get(), faces)) {}

// The renderer's textures and glyph cache go before the renderer itself.
OffscreenRenderer::~OffscreenRenderer() { drawer_.reset(); }

int OffscreenRenderer::Width() const { return surface_->w; }
int OffscreenRenderer::Height() const { return surface_->h; }

RenderStats OffscreenRenderer::Render(const engine::DrawList& list, engine::Color background) {
    const SDL_Color clear = GeometryBatch::ToSdl(background);
    SDL_SetRenderDrawColor(renderer_.get(), clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_.get());
    const RenderStats stats = drawer_->Render(list);
    SDL_RenderFlush(renderer_.get());
    return stats;
}

RasterImage OffscreenRenderer::Snapshot() const {
    RasterImage image = RasterImage::Blank(surface_->w, surface_->h);
    if (SDL_LockSurface(surface_.get()) != 0) {
        return image;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(surface_->w) * 4u;
    for (int row = 0; row < surface_->h; ++row) {
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(row) * rowBytes,
                    static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(row) * surface_->pitch,
                    rowBytes);
    }
    SDL_UnlockSurface(surface_.get());
    return image;
}

std::optional<std::string> OffscreenRenderer::SavePng(const std::filesystem::path& path) const {
    if (IMG_SavePNG(surface_.get(), path.c_str()) != 0) {
        return path.string() + ": " + IMG_GetError();
    }
    return std::nullopt;
}

} // namespace platform::sdl
