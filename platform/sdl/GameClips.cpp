#include "platform/sdl/GameClips.hpp"

#include <array>
#include <cmath>
#include <span>

namespace platform::sdl {
namespace {

using Wave = Voice::Wave;

// Equal temperament from A4 = 440 Hz; n semitones from A4.
constexpr float Note(int semitones) {
    float hz = 440.0f;
    for (int i = 0; i < semitones; ++i) {
        hz *= 1.0594630943592953f;
    }
    for (int i = 0; i > semitones; --i) {
        hz /= 1.0594630943592953f;
    }
    return hz;
}

constexpr float C4 = Note(-9);

Voice Tone(Wave wave, float start, float seconds, float hz, float gain, float release = 0.05f) {
    return {.wave = wave,
            .startSeconds = start,
            .seconds = seconds,
            .fromHz = hz,
            .toHz = hz,
            .gain = gain,
            .attackSeconds = 0.005f,
            .releaseSeconds = release};
}

Voice Glide(Wave wave, float start, float seconds, float fromHz, float toHz, float gain) {
    return {.wave = wave,
            .startSeconds = start,
            .seconds = seconds,
            .fromHz = fromHz,
            .toHz = toHz,
            .gain = gain,
            .attackSeconds = 0.002f,
            .releaseSeconds = seconds * 0.6f};
}

// A chord progression as a seamless loop: per bar a soft pad of the chord, a bass note and
// an arpeggio of eighths; every voice ends inside the loop.
PcmClip MusicLoop(std::span<const std::array<int, 3>> chords, float beatsPerMinute, int sampleRate) {
    const float beat = 60.0f / beatsPerMinute;
    const float bar = 4.0f * beat;
    std::vector<Voice> voices;
    for (std::size_t i = 0; i < chords.size(); ++i) {
        const float start = static_cast<float>(i) * bar;
        const auto& chord = chords[i];
        for (const int note : chord) {
            voices.push_back(Tone(Wave::Triangle, start, bar - 0.02f,
                                  C4 * std::pow(2.0f, static_cast<float>(note) / 12.0f), 0.07f, 0.3f));
        }
        voices.push_back(Tone(Wave::Sine, start, bar - 0.02f,
                              C4 * std::pow(2.0f, static_cast<float>(chord[0] - 24) / 12.0f), 0.25f, 0.2f));
        for (int step = 0; step < 8; ++step) {
            const int note = chord[static_cast<std::size_t>(step % 3)] + (step >= 4 ? 12 : 0);
            voices.push_back(Tone(Wave::Sine, start + static_cast<float>(step) * beat / 2.0f, beat / 2.0f - 0.01f,
                                  C4 * std::pow(2.0f, static_cast<float>(note) / 12.0f), 0.09f, 0.12f));
        }
    }
    return Synthesize(voices, static_cast<float>(chords.size()) * bar, sampleRate);
}

} // namespace

std::vector<NamedClip> GenerateGameClips(int sampleRate) {
    std::vector<NamedClip> clips;
    const auto add = [&](std::string name, std::initializer_list<Voice> voices) {
        clips.push_back(
            {std::move(name), Synthesize(std::span(voices.begin(), voices.size()), 0.0f, sampleRate), false});
    };
    // A noise crack over a falling square: a small cannon.
    add("shot", {Glide(Wave::Noise, 0, 0.09f, 7000, 900, 0.7f), Glide(Wave::Square, 0, 0.1f, 900, 180, 0.25f)});
    // Two bright notes, B5 then E6.
    add("coin", {Tone(Wave::Triangle, 0, 0.08f, Note(14), 0.5f, 0.02f),
                 Tone(Wave::Triangle, 0.07f, 0.3f, Note(19), 0.5f, 0.25f)});
    // A dull thump.
    add("hit", {Glide(Wave::Noise, 0, 0.16f, 1800, 200, 0.9f), Glide(Wave::Sine, 0, 0.18f, 140, 55, 0.7f)});
    // C major climbing, then the chord held.
    add("win",
        {Tone(Wave::Triangle, 0.00f, 0.12f, Note(3), 0.4f), Tone(Wave::Triangle, 0.12f, 0.12f, Note(7), 0.4f),
         Tone(Wave::Triangle, 0.24f, 0.12f, Note(10), 0.4f), Tone(Wave::Triangle, 0.36f, 0.7f, Note(15), 0.35f, 0.5f),
         Tone(Wave::Sine, 0.36f, 0.7f, Note(3), 0.25f, 0.5f), Tone(Wave::Sine, 0.36f, 0.7f, Note(7), 0.25f, 0.5f)});
    // A short tick.
    add("button", {Tone(Wave::Sine, 0, 0.045f, 1250, 0.5f, 0.035f), Glide(Wave::Noise, 0, 0.012f, 5000, 3000, 0.3f)});
    // A bell-like ting for each number of a count-down.
    add("countdown",
        {Tone(Wave::Sine, 0, 0.35f, Note(12), 0.5f, 0.3f), Tone(Wave::Sine, 0, 0.2f, Note(24), 0.15f, 0.18f)});

    // Chords as semitones from C4.
    static constexpr std::array<std::array<int, 3>, 4> Lobby{{{0, 4, 7}, {7, 11, 14}, {9, 12, 16}, {5, 9, 12}}};
    static constexpr std::array<std::array<int, 3>, 4> Table{{{9, 12, 16}, {5, 9, 12}, {0, 4, 7}, {7, 11, 14}}};
    static constexpr std::array<std::array<int, 3>, 4> Duel{{{4, 7, 11}, {0, 4, 7}, {2, 6, 9}, {-1, 3, 6}}};
    clips.push_back({"music_lobby", MusicLoop(Lobby, 96, sampleRate), true});
    clips.push_back({"music_table", MusicLoop(Table, 112, sampleRate), true});
    clips.push_back({"music_duel", MusicLoop(Duel, 136, sampleRate), true});
    return clips;
}

} // namespace platform::sdl
