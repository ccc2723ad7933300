#pragma once

#include <cstdint>

namespace platform::sdl {

// Keeps SDL subsystems (SDL_INIT_VIDEO, SDL_INIT_AUDIO) initialised while it lives; SDL
// counts its users, so each owner holds its own. Internal to platform/sdl. Main thread only.
class SdlSubsystem {
public:
    explicit SdlSubsystem(std::uint32_t flags);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    // False when SDL could not start them (SDL_GetError says why).
    [[nodiscard]] bool Ready() const { return ready_; }

private:
    std::uint32_t flags_;
    bool ready_;
};

} // namespace platform::sdl
