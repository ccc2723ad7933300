#pragma once

#include "platform/sdl/SoundSynth.hpp"

#include <string>
#include <vector>

namespace platform::sdl {

struct NamedClip {
    std::string name;
    PcmClip clip;
    // Music: made to be looped, its last sample runs into its first.
    bool loops = false;
};

// The project's own sounds, made in memory at start-up (no sound files are needed): "shot",
// "coin", "hit", "win", "button", "countdown", and the music loops "music_lobby",
// "music_table" and "music_duel". Files under assets/sounds/ of the same name replace them.
[[nodiscard]] std::vector<NamedClip> GenerateGameClips(int sampleRate = 44100);

} // namespace platform::sdl
