#pragma once

#include <memory>

// Owning pointers to SDL objects. Only forward declarations here, so headers that hold
// these pointers stay free of SDL's own headers.
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct Mix_Chunk;

namespace platform::sdl {

struct SdlRelease {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
    void operator()(Mix_Chunk* chunk) const;
};

using RendererPointer = std::unique_ptr<SDL_Renderer, SdlRelease>;
using SurfacePointer = std::unique_ptr<SDL_Surface, SdlRelease>;
using TexturePointer = std::unique_ptr<SDL_Texture, SdlRelease>;
using WindowPointer = std::unique_ptr<SDL_Window, SdlRelease>;
using ChunkPointer = std::unique_ptr<Mix_Chunk, SdlRelease>;

} // namespace platform::sdl
