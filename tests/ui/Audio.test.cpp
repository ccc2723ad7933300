/*
 * Tests AudioSource against a recording audio backend, which keeps a record for each sound
 * started, with its volume, loop flag and stop time. The fixture adds one short and one long clip
 * and gives the source the long one. The tests then play, mute, disable or advance time and read
 * the records back.
 */
#include "platform/ui/AudioSource.hpp"

#include "UiTest.hpp"

namespace platform::ui::testing {
namespace {

class AudioTest : public UiTest {
protected:
    AudioTest() {
        driver.audio().AddClip("click", 0.2);
        driver.audio().AddClip("bg_lobby", 30);
        source = &scene().CreateRoot("sound").AddComponent<AudioSource>();
        source->SetClip("bg_lobby");
    }
    // Needs at least one record, since back() on an empty list is undefined.
    const RecordingAudio::Record& Last() { return driver.audio().records().back(); }

    AudioSource* source = nullptr;
};

TEST_F(AudioTest, PlayRestartsTheClipAndOneShotsMixOverIt) {
    source->SetLoop(true);
    source->SetVolume(0.5f);
    source->Play();
    source->PlayOneShot("click", 0.5f);
    source->Play();
    EXPECT_EQ(driver.audio().PlayedClips(), (std::vector<std::string>{"bg_lobby", "click", "bg_lobby"}));
    // The second Play stops the first record but leaves the one-shot running. The one-shot's
    // volume is the source's times its own: 0.5 * 0.5 = 0.25.
    EXPECT_TRUE(driver.audio().records()[0].stoppedAt.has_value());
    EXPECT_FALSE(driver.audio().records()[1].stoppedAt.has_value());
    EXPECT_FLOAT_EQ(driver.audio().records()[1].volume, 0.25f);
    EXPECT_TRUE(Last().loop);
    EXPECT_TRUE(source->isPlaying());
    // Twice the clip's 30 s, so only looping keeps it playing.
    driver.Advance(60);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, AClipEndsAfterItsLengthAndMutePlaysSilently) {
    source->SetClip("click");
    source->SetMute(true);
    source->Play();
    EXPECT_FLOAT_EQ(Last().volume, 0.0f);
    EXPECT_TRUE(source->isPlaying());
    // Unmuting changes the sound already playing; no new Play is needed.
    source->SetMute(false);
    EXPECT_FLOAT_EQ(Last().volume, 1.0f);
    driver.Advance(0.25);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ADisabledSourcePlaysNothingAndDisablingStopsIt) {
    source->SetLoop(true);
    source->Play();
    source->SetEnabled(false);
    EXPECT_TRUE(Last().stoppedAt.has_value());
    source->Play();
    source->PlayOneShot("click");
    EXPECT_EQ(driver.audio().records().size(), 1u);
    source->SetEnabled(true);
    // Set only after the source is enabled again, so the second record comes from reactivating the
    // object.
    source->SetPlayOnAwake(true);
    source->gameObject().SetActive(false);
    source->gameObject().SetActive(true);
    EXPECT_EQ(driver.audio().PlayedClips(), (std::vector<std::string>{"bg_lobby", "bg_lobby"}));
    source->SetClip("unknown");
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

} // namespace
} // namespace platform::ui::testing
