/*
 * Calls the SDL or SDL_mixer function that frees each kind of object; unique_ptr picks the
 * overload by pointer type and skips the call when it holds null.
 */
#include "platform/sdl/SdlHandles.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform::sdl {

void SdlRelease::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlRelease::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlRelease::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlRelease::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
void SdlRelease::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

} // namespace platform::sdl
