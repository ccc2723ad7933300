/*
 * Exercises playback through the handles that Play returns: stopping, muting, running out of
 * channels and loading sound files from a folder. A handle pairs a channel with a serial, which
 * tells the sound it was made for from a later one on the same channel. Nothing is listened to;
 * the tests ask only whether a handle is empty or still playing.
 */
#include "platform/sdl/SdlAudio.hpp"

#include "platform/sdl/GameClips.hpp"
#include "platform/sdl/WavFile.hpp"

#include <SDL.h>

#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

namespace platform::sdl {
namespace {

namespace fs = std::filesystem;

// Plays through SDL's dummy driver, which consumes sound at the real rate with no device.
class SdlAudioTest : public ::testing::Test {
protected:
    // The driver has to be chosen before the audio is opened, and the 1 replaces a value already
    // set in the environment. The clips are static, so they are generated once per process and
    // then added to each test's own audio object.
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio_ = SdlAudio::Open();
        ASSERT_TRUE(audio_->Ready());
        static const std::vector<NamedClip> clips = GenerateGameClips();
        for (const NamedClip& named : clips) {
            ASSERT_TRUE(audio_->AddClip(named.name, named.clip)) << named.name;
        }
    }

    std::unique_ptr<SdlAudio> audio_;
};

TEST_F(SdlAudioTest, ClipsPlayByNameAndStopByHandle) {
    EXPECT_TRUE(audio_->HasClip("coin"));
    EXPECT_TRUE(audio_->Play("no such clip").Empty());

    const PlayHandle music = audio_->Play("music_lobby", {.volume = 0.5f, .loop = true});
    const PlayHandle shot = audio_->Play("shot");
    ASSERT_FALSE(music.Empty());
    ASSERT_FALSE(shot.Empty());
    EXPECT_NE(music.channel, shot.channel);
    EXPECT_TRUE(audio_->IsPlaying(music));
    EXPECT_TRUE(audio_->IsPlaying(shot));

    audio_->Stop(music);
    EXPECT_FALSE(audio_->IsPlaying(music));
    EXPECT_TRUE(audio_->IsPlaying(shot));
    audio_->StopAll();
    EXPECT_FALSE(audio_->IsPlaying(shot));
}

TEST_F(SdlAudioTest, AStaleHandleCannotTouchTheNextSoundOnItsChannel) {
    const PlayHandle first = audio_->Play("music_table", {.loop = true});
    audio_->Stop(first);
    const PlayHandle second = audio_->Play("music_duel", {.loop = true});
    // Fatal on purpose: if the second sound took another channel, the calls on the old handle
    // below would prove nothing.
    ASSERT_EQ(second.channel, first.channel); // the freed channel is taken again

    audio_->Stop(first);
    audio_->SetVolume(first, 0.0f);
    EXPECT_FALSE(audio_->IsPlaying(first));
    EXPECT_TRUE(audio_->IsPlaying(second));
    audio_->Stop(PlayHandle{.channel = 999, .serial = 1});
    audio_->Stop(PlayHandle{});
}

TEST_F(SdlAudioTest, MutingSilencesButLetsSoundsRunOn) {
    const PlayHandle music = audio_->Play("music_lobby", {.loop = true});
    audio_->SetMuted(true);
    EXPECT_TRUE(audio_->Muted());
    EXPECT_TRUE(audio_->IsPlaying(music));
    // A sound started while muted still gets a channel and a live handle, so callers need not
    // check for mute before playing.
    const PlayHandle click = audio_->Play("button");
    EXPECT_TRUE(audio_->IsPlaying(click));
    audio_->SetMuted(false);
    EXPECT_TRUE(audio_->IsPlaying(music));
}

TEST_F(SdlAudioTest, EveryChannelBusyDropsTheOneShotInsteadOfCuttingAnother) {
    std::vector<PlayHandle> loops;
    // Loops do not end by themselves, so every channel is still busy when the coin is played. The
    // empty handle tells the caller that the sound was dropped, and all the loops have to survive
    // the attempt.
    for (int i = 0; i < SdlAudio::Channels; ++i) {
        loops.push_back(audio_->Play("music_lobby", {.loop = true}));
        ASSERT_FALSE(loops.back().Empty());
    }
    EXPECT_TRUE(audio_->Play("coin").Empty());
    for (const PlayHandle& handle : loops) {
        EXPECT_TRUE(audio_->IsPlaying(handle));
    }
}

TEST_F(SdlAudioTest, SoundFilesReplaceGeneratedClipsAndBrokenOnesNameThemselves) {
    const fs::path folder = fs::temp_directory_path() / ("sounds-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the folder is loaded. The name without its extension becomes the clip's
    // name, and "coin" is already taken by a generated clip.
    std::ofstream(folder / "coin.wav", std::ios::binary) << EncodeWav({.sampleRate = 8000, .samples = {0, 100, 0}});
    std::ofstream(folder / "jackpot.wav", std::ios::binary) << EncodeWav({.sampleRate = 8000, .samples = {0, 5, 0}});
    std::ofstream(folder / "broken.wav", std::ios::binary) << "RIFF\x04\x00\x00\x00WAVE";
    std::ofstream(folder / "notes.txt") << "not a sound";

    const std::vector<std::string> errors = audio_->LoadFolder(folder);
    fs::remove_all(folder);

    // One error for four files: the text file is passed over silently, and the broken one does not
    // keep the others from loading.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken.wav"), std::string::npos) << errors[0];
    EXPECT_TRUE(audio_->HasClip("jackpot"));
    EXPECT_FALSE(audio_->HasClip("broken"));
    EXPECT_FALSE(audio_->HasClip("notes"));
    EXPECT_FALSE(audio_->Play("coin").Empty());
    // A folder that does not exist is reported as a single error in the same list.
    EXPECT_EQ(audio_->LoadFolder(folder / "absent").size(), 1u);
}

} // namespace
} // namespace platform::sdl
