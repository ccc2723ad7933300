// The table's sound: the stored music and sound switches at the start, the shell's switches
// while the table runs, the music of open and duel tables, and one sound manager per table.
#include "tests/table/TableScene.hpp"

#include "messaging/upward/Instance.hpp"
#include "messaging/upward/SoundManager.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/AudioSource.hpp"
#include "shell/core/GM.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace tabletest {
namespace {

using RozIz::client::RoomType;
using RozIz::client::SoundManager;
using Upward = messaging::upward::Instance<messaging::upward::SoundManager>;

std::size_t Plays(TableScene& scene, std::string_view clip) {
    // The list holds the clips played so far and nothing here clears it, so the counts are running
    // totals: after two joins the join clip counts 2, not 1.
    const auto clips = scene.driver.audio().PlayedClips();
    return static_cast<std::size_t>(std::count(clips.begin(), clips.end(), clip));
}

TEST(TableSound, MissingSwitchesAreStoredOnAndTheOpenTablesMusicPlays) {
    TableScene scene;
    // The fallback of -1 tells a switch that was never stored from one stored as 0 or 1, so
    // reading 1 proves the scene wrote it.
    EXPECT_EQ(scene.driver.Settings().GetInt(RozIz::client::GM::MUSIC, -1), 1);
    EXPECT_EQ(scene.driver.Settings().GetInt(RozIz::client::GM::SOUND, -1), 1);
    EXPECT_EQ(Plays(scene, "music_table"), 1u);
    scene.Enter("me", 0, 5000, "Me");
    scene.Enter("bob", 1, 5000, "Bob");
    // Two, since the player's own entry plays the clip as well as bob's.
    EXPECT_EQ(Plays(scene, scene.sound().playerJoin), 2u);
    scene.Leave("bob");
    EXPECT_EQ(Plays(scene, scene.sound().playerLeft), 1u);
}

TEST(TableSound, WithSoundOffNoEffectPlaysUntilTheShellTurnsItOn) {
    TableScene scene({.settings = {{"Sound", 0}}});
    scene.Enter("me", 0, 5000, "Me");
    scene.ShowTable();
    scene.driver.Click("Canvas/GunButtons/btnGunUp");
    scene.sound().Ting();
    const auto played = scene.driver.audio().PlayedClips();
    // Comparing the whole list shows that the join, the gun button and the direct Ting all stayed
    // silent, while the music, under its own switch, played.
    EXPECT_EQ(played, (std::vector<std::string>{"music_table"}));
    // The settings popup's sound switch reaches the table through the messaging layer's place.
    const auto upward = Upward::Get();
    ASSERT_NE(upward, nullptr);
    upward->setSoundEnable(true);
    scene.Enter("bob", 1, 5000, "Bob");
    scene.driver.Click("Canvas/GunButtons/btnGunUp");
    // One and not two: "me" joined while the sound was off, and turning it on does not replay what
    // was held back.
    EXPECT_EQ(Plays(scene, scene.sound().playerJoin), 1u);
    EXPECT_EQ(Plays(scene, scene.sound().changeGun), 1u);
}

TEST(TableSound, WithMusicOffTheTuneIsChosenAndPlaysFromItsStartWhenTurnedOn) {
    TableScene scene({.settings = {{"Music", 0}}});
    EXPECT_EQ(scene.sound().musicClip(), "music_table");
    EXPECT_EQ(Plays(scene, "music_table"), 0u);
    // Two seconds pass so that the moment of switching on differs from the scene's start;
    // otherwise the startedAt check below would also pass for a tune timed from the load.
    scene.driver.Advance(2.0);
    Upward::Get()->ChangeMusic(true);
    ASSERT_EQ(Plays(scene, "music_table"), 1u);
    const auto& started = scene.driver.audio().records().back();
    EXPECT_TRUE(started.loop);
    EXPECT_DOUBLE_EQ(started.startedAt, scene.driver.backend().clock().MonotonicSeconds());
    // Off again: the music stops.
    Upward::Get()->ChangeMusic(false);
    EXPECT_TRUE(scene.driver.audio().records().back().stoppedAt.has_value());
}

TEST(TableSound, ADuelTablePlaysTheDuelsMusic) {
    TableScene scene({.roomType = RoomType::Solo});
    EXPECT_EQ(scene.sound().musicClip(), "music_duel");
    EXPECT_EQ(Plays(scene, "music_duel"), 1u);
}

TEST(TableSound, ASecondSoundManagerRemovesItselfAndTheFirstStays) {
    TableScene scene;
    SoundManager& first = scene.sound();
    auto& other = scene.driver.engine().scenes().activeScene().CreateRoot("OtherSound");
    other.AddComponent<platform::ui::AudioSource>();
    other.AddComponent<platform::ui::AudioSource>();
    other.AddComponent<SoundManager>();
    // No frame runs between adding the component and this check, so the second manager has to
    // destroy its object during AddComponent itself.
    EXPECT_TRUE(other.IsDestroyed());
    EXPECT_EQ(SoundManager::instance.Get(), &first);
    EXPECT_EQ(Upward::Get().get(), static_cast<messaging::upward::SoundManager*>(&first));
}

} // namespace
} // namespace tabletest
