#include "platform/sdl/SoundSynth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::sdl {
namespace {

constexpr float MaxSeconds = 60.0f;
constexpr float Headroom = 0.95f;

// A small fast generator: noise needs no quality, only to be the same every run.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : state_(seed | 1u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

// The linear fade in and out of a voice, as level = min(1, t / attack, (length - t) / release),
// the divisions taken once per voice: a clip is hundreds of thousands of samples.
class Envelope {
public:
    explicit Envelope(const Voice& voice)
        : attackRate_(voice.attackSeconds > 0.0f ? 1.0f / voice.attackSeconds : 0.0f),
          attackSeconds_(voice.attackSeconds),
          releaseRate_(voice.releaseSeconds > 0.0f ? 1.0f / voice.releaseSeconds : 0.0f),
          releaseSeconds_(voice.releaseSeconds),
          seconds_(voice.seconds) {}

    [[nodiscard]] float At(float t) const {
        float level = 1.0f;
        if (attackRate_ > 0.0f && t < attackSeconds_) {
            level = t * attackRate_;
        }
        const float untilEnd = seconds_ - t;
        if (releaseRate_ > 0.0f && untilEnd < releaseSeconds_) {
            level = std::min(level, std::max(0.0f, untilEnd * releaseRate_));
        }
        return level;
    }

private:
    float attackRate_;
    float attackSeconds_;
    float releaseRate_;
    float releaseSeconds_;
    float seconds_;
};

void AddVoice(std::vector<float>& mix, const Voice& voice, int sampleRate, std::uint32_t seed) {
    const auto rate = static_cast<float>(sampleRate);
    const float nyquist = rate * 0.45f;
    const float fromHz = std::clamp(voice.fromHz, 1.0f, nyquist);
    const float toHz = std::clamp(voice.toHz, 1.0f, nyquist);
    const auto first = static_cast<std::size_t>(std::max(0.0f, voice.startSeconds) * rate);
    const auto count = static_cast<std::size_t>(std::max(0.0f, voice.seconds) * rate);
    NoiseSource noise(seed);
    // An exponential glide is a constant ratio per sample.
    const float step = count > 1 ? std::pow(toHz / fromHz, 1.0f / static_cast<float>(count - 1)) : 1.0f;
    const float secondsPerSample = 1.0f / rate;
    const Envelope envelope(voice);
    float hz = fromHz;
    float phase = 0.0f;
    float lowPassed = 0.0f;
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i, hz *= step) {
        const float t = static_cast<float>(i) * secondsPerSample;
        float sample = 0.0f;
        switch (voice.wave) {
        case Voice::Wave::Sine:
            sample = std::sin(2.0f * std::numbers::pi_v<float> * phase);
            break;
        case Voice::Wave::Triangle:
            sample = 4.0f * std::abs(phase - 0.5f) - 1.0f;
            break;
        case Voice::Wave::Square:
            sample = phase < 0.5f ? 0.6f : -0.6f; // as loud to the ear as the others
            break;
        case Voice::Wave::Noise: {
            // A one-pole low-pass at hz (the usual w / (1 + w) form of its coefficient).
            const float w = 2.0f * std::numbers::pi_v<float> * hz * secondsPerSample;
            const float smoothing = w / (1.0f + w);
            lowPassed += smoothing * (noise.Next() - lowPassed);
            sample = lowPassed;
            break;
        }
        }
        phase += hz * secondsPerSample;
        if (phase >= 1.0f) {
            phase -= 1.0f; // a step is below half a turn (frequencies stay under the rate's 0.45)
        }
        mix[first + i] += sample * voice.gain * envelope.At(t);
    }
}

} // namespace

PcmClip Synthesize(std::span<const Voice> voices, float seconds, int sampleRate) {
    PcmClip clip{.sampleRate = std::clamp(sampleRate, 8000, 192000), .samples = {}};
    float length = seconds;
    if (!(length > 0.0f)) {
        length = 0.0f;
        for (const Voice& voice : voices) {
            length = std::max(length, voice.startSeconds + voice.seconds);
        }
    }
    length = std::min(length, MaxSeconds);
    std::vector<float> mix(static_cast<std::size_t>(length * static_cast<float>(clip.sampleRate)), 0.0f);
    std::uint32_t seed = 0x9E3779B9u;
    for (const Voice& voice : voices) {
        AddVoice(mix, voice, clip.sampleRate, seed);
        seed += 0x6D2B79F5u;
    }
    float peak = 0.0f;
    for (const float sample : mix) {
        peak = std::max(peak, std::abs(sample));
    }
    const float scale = peak > Headroom ? Headroom / peak : 1.0f;
    clip.samples.reserve(mix.size());
    for (const float sample : mix) {
        clip.samples.push_back(static_cast<std::int16_t>(std::lround(sample * scale * 32767.0f)));
    }
    return clip;
}

} // namespace platform::sdl
