/*
 * Drives SdlAudioOutput by clip name and by the ids that Play hands out. The fixture opens an
 * SdlAudio, loads the generated clips and builds the output on top of it. The test then starts a
 * second clip after stopping the first, to show that a stale or made-up id cannot touch the one
 * now playing.
 */
#include "platform/sdl/SdlAudioOutput.hpp"

#include "platform/sdl/GameClips.hpp"

#include <SDL.h>

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

// The UI's sound out over SDL's dummy audio driver.
class SdlAudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its driver when audio starts, so this must come before Open; the 1 replaces a
        // value already set.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio_ = SdlAudio::Open();
        ASSERT_TRUE(audio_->Ready());
        for (const NamedClip& named : GenerateGameClips()) {
            ASSERT_TRUE(audio_->AddClip(named.name, named.clip)) << named.name;
        }
        output_ = std::make_unique<SdlAudioOutput>(*audio_);
    }
    void TearDown() override {
        // The output was built on *audio_, so it goes first.
        output_.reset();
        audio_.reset();
    }

    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<SdlAudioOutput> output_;
};

TEST_F(SdlAudioOutputTest, PlaysByNameAndEachIdReachesOnlyItsOwnPlaying) {
    EXPECT_TRUE(output_->HasClip("button"));
    EXPECT_FALSE(output_->HasClip("no such clip"));
    EXPECT_TRUE(output_->Play("no such clip", {}).empty());

    const ui::PlayId first = output_->Play("music_lobby", {.volume = 0.4f, .loop = true});
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(output_->IsPlaying(first));
    output_->SetVolume(first, 0.8f);
    output_->Stop(first);
    EXPECT_FALSE(output_->IsPlaying(first));

    // The freed channel plays the next clip; the old id stays stale.
    const ui::PlayId second = output_->Play("music_table", {.loop = true});
    ASSERT_FALSE(second.empty());
    EXPECT_NE(second, first);
    output_->Stop(first);
    EXPECT_TRUE(output_->IsPlaying(second));

    // Ids that were never handed out reach nothing.
    for (const std::uint64_t made : {std::uint64_t{0}, std::uint64_t{255}, ~std::uint64_t{0}, second.value ^ 0x100u}) {
        // The last value differs from the live id in bit 8 alone, so its low byte still matches.
        SCOPED_TRACE(made);
        const ui::PlayId forged{made};
        EXPECT_FALSE(output_->IsPlaying(forged));
        output_->Stop(forged);
        output_->SetVolume(forged, 0.1f);
    }
    EXPECT_TRUE(output_->IsPlaying(second));
}

} // namespace
} // namespace platform::sdl
