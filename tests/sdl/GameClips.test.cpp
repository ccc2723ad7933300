/*
 * Checks generated sound from three sides: the finished set of game clips, the synthesizer that
 * mixes voices into samples, and the WAV encoder, whose output is read back by SDL instead of by
 * the project's own code. Loudness limits are stated on the 16-bit sample scale, where 32767 is
 * full level.
 */
#include "platform/sdl/GameClips.hpp"

#include "platform/sdl/WavFile.hpp"

#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform::sdl {
namespace {

// Widens each sample to int before taking its magnitude, because 32768, the magnitude of the
// lowest sample, does not fit in 16 bits. A clip without samples has peak 0.
int Peak(const PcmClip& clip) {
    int peak = 0;
    for (const std::int16_t sample : clip.samples) {
        peak = std::max(peak, std::abs(int{sample}));
    }
    return peak;
}

TEST(GameClipsTest, EveryClipIsThereAudibleAndUnclipped) {
    const std::vector<NamedClip> clips = GenerateGameClips();
    std::vector<std::string> names;
    for (const NamedClip& named : clips) {
        SCOPED_TRACE(named.name);
        names.push_back(named.name);
        EXPECT_EQ(named.clip.sampleRate, 44100);
        EXPECT_GT(Peak(named.clip), 32767 / 8);
        EXPECT_LE(Peak(named.clip), 32767 * 0.96);
        if (named.loops) {
            EXPECT_GT(named.clip.Seconds(), 5.0f);
            EXPECT_LT(named.clip.Seconds(), 20.0f);
            // Quiet at both ends, so the loop's seam does not click.
            EXPECT_LT(std::abs(int{named.clip.samples.front()}), 300);
            EXPECT_LT(std::abs(int{named.clip.samples.back()}), 300);
        } else {
            EXPECT_LT(named.clip.Seconds(), 1.5f);
        }
    }
    // Sorted so that only the set of names matters, not the order of generation. A clip added,
    // renamed or generated twice fails the comparison until this list agrees.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"button", "coin", "countdown", "hit", "music_duel", "music_lobby",
                                               "music_table", "shot", "win"}));
    EXPECT_EQ(GenerateGameClips()[0].clip.samples, clips[0].clip.samples); // noise included
}

TEST(SoundSynthTest, AMixThatWouldClipIsScaledDownAndVoicesPastTheEndAreCut) {
    const Voice loud{.wave = Voice::Wave::Square, .seconds = 0.2f, .gain = 1.0f};
    const Voice late{.wave = Voice::Wave::Sine, .startSeconds = 0.3f, .seconds = 0.5f};
    // At 8000 samples a second, 0.25 s gives 2000 samples. The late voice starts at 0.3 s, past
    // the end, and must not lengthen the clip. The three full-gain squares add up to three times
    // full level, so the mix has to come down to 95 percent, about 31129.
    const PcmClip clip = Synthesize(std::vector<Voice>{loud, loud, loud, late}, 0.25f, 8000);
    EXPECT_EQ(clip.samples.size(), 2000u);
    EXPECT_NEAR(Peak(clip), 32767 * 0.95, 2);
    EXPECT_TRUE(Synthesize({}, 0.0f).samples.empty());
    EXPECT_EQ(Synthesize(std::vector<Voice>{late}, 1e9f, 8000).samples.size(), 8000u * 60u); // a minute at most
}

TEST(WavFileTest, SdlReadsBackTheSamplesWritten) {
    const PcmClip clip{.sampleRate = 22050, .samples = {0, 1, -1, 32767, -32768, 1234}};
    const std::string wav = EncodeWav(clip);
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The argument 1 makes SDL close the stream itself. The stream only points into wav, which
    // therefore has to outlive this call.
    ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &spec, &buffer, &length),
              nullptr)
        << SDL_GetError();
    EXPECT_EQ(spec.freq, 22050);
    EXPECT_EQ(spec.channels, 1);
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    // The length is in bytes, 12 for these six samples. It has to match before the copy below,
    // which writes that many bytes into read.
    ASSERT_EQ(length, clip.samples.size() * 2);
    std::vector<std::int16_t> read(clip.samples.size());
    std::memcpy(read.data(), buffer, length);
    SDL_FreeWAV(buffer);
    EXPECT_EQ(read, clip.samples);
}

} // namespace
} // namespace platform::sdl
