#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform::sdl {

// Mono 16-bit samples.
struct PcmClip {
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;

    [[nodiscard]] float Seconds() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
    }
};

// One sound of a clip: a wave whose pitch glides from one frequency to another (for noise,
// the frequency is its low-pass cutoff), faded in and out by linear ramps.
struct Voice {
    enum class Wave : std::uint8_t { Sine, Triangle, Square, Noise };

    Wave wave = Wave::Sine;
    float startSeconds = 0.0f;
    float seconds = 0.1f;
    float fromHz = 440.0f;
    float toHz = 440.0f;
    float gain = 0.5f;
    float attackSeconds = 0.005f;
    float releaseSeconds = 0.05f;
};

// The voices mixed into one clip, `seconds` long (0: until the last voice ends; voices past
// the end are cut). If the mix would clip it is scaled down to just below full scale. The
// same voices always give the same samples (noise comes from a fixed seed). Lengths are
// capped at a minute, frequencies to what the sample rate can carry.
[[nodiscard]] PcmClip Synthesize(std::span<const Voice> voices, float seconds = 0.0f, int sampleRate = 44100);

} // namespace platform::sdl
