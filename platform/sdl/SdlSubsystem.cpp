/*
 * Pairs one successful SDL_InitSubSystem with one SDL_QuitSubSystem, so a failed start is never
 * undone.
 */
#include "platform/sdl/SdlSubsystem.hpp"

#include <SDL.h>

namespace platform::sdl {

SdlSubsystem::SdlSubsystem(std::uint32_t flags) : flags_(flags), ready_(SDL_InitSubSystem(flags) == 0) {}

SdlSubsystem::~SdlSubsystem() {
    if (ready_) {
        SDL_QuitSubSystem(flags_);
    }
}

} // namespace platform::sdl
