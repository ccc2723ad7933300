#pragma once

#include "platform/sdl/SoundSynth.hpp"

#include <string>

namespace platform::sdl {

// The clip as the bytes of a RIFF WAVE file (PCM, 16-bit, mono): how generated clips reach
// SDL_mixer, which converts them to the device's format on loading.
[[nodiscard]] std::string EncodeWav(const PcmClip& clip);

} // namespace platform::sdl
