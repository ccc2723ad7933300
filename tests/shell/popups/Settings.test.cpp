/*
 * Moves the settings toggles and checks the stored switches, the services told of a change and the
 * click sound. The sense is inverted: a toggle that is on stands for a feature that is off, stored
 * as 0. Opening the panel copies the store into the toggles, and a player's change goes back to
 * the store and on to the recording services a test has registered. The out-of-money popup is
 * checked here too.
 */
#include "platform/engine/PlayerPrefs.hpp"
#include "platform/ui/Toggle.hpp"
#include "tests/kit/RecordingLobbyController.hpp"
#include "tests/kit/RecordingSlotController.hpp"
#include "tests/kit/RecordingSoundManager.hpp"
#include "tests/shell/popups/PopupsFixture.hpp"

namespace shell::popups::testing {
namespace {

constexpr std::string_view SettingPanel = "settingPanel";

std::string Toggle(std::string_view name) { return "settingPanel/window/" + std::string(name); }

class SettingsTest : public PopupsTest {
protected:
    void OpenSettings() {
        popups().ShowSetting(true);
        driver.Advance(0.5);
    }
    [[nodiscard]] bool IsOn(std::string_view name) { return driver.Get<platform::ui::Toggle>(At(Toggle(name))).isOn(); }
    // -1 stands for a missing key, which keeps it apart from a stored 0 or 1.
    [[nodiscard]] int Stored(std::string_view key) { return driver.Settings().GetInt(key, -1); }
};

TEST_F(SettingsTest, OnAFreshInstallEveryFeatureIsOnAndItsToggleOff) {
    OpenSettings();
    EXPECT_TRUE(Shown(SettingPanel));
    for (const auto& [toggle, key] :
         {std::pair{"toggleMusic", "Music"}, {"toggleSound", "Sound"}, {"toggleInvite", "Invite"}}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(IsOn(toggle));
        // 1 and not -1: by now the default has really been written to the store.
        EXPECT_EQ(Stored(key), 1);
    }
}

TEST_F(SettingsTest, EachToggleShowsItsStoredSwitchInvertedAndWritesItBack) {
    for (const auto& [toggle, key] :
         {std::pair{"toggleMusic", "Music"}, {"toggleSound", "Sound"}, {"toggleInvite", "Invite"}}) {
        SCOPED_TRACE(key);
        driver.Settings().SetInt(key, 0);
        OpenSettings();
        EXPECT_TRUE(IsOn(toggle)) << "a feature that is off shows its toggle on";

        // Off writes 1 and on writes 0; starting from a stored 0 makes both steps real changes.
        driver.SetToggle(At(Toggle(toggle)), false);
        EXPECT_EQ(Stored(key), 1);
        driver.SetToggle(At(Toggle(toggle)), true);
        EXPECT_EQ(Stored(key), 0);
        // A stored value other than 1 reads as off.
        driver.Settings().SetInt(key, 2);
        OpenSettings();
        EXPECT_TRUE(IsOn(toggle));
    }
}

TEST_F(SettingsTest, TheMusicSwitchReachesTheLobbyTheTableAndTheSlotScreen) {
    driver.Settings().SetInt("Music", 0);
    OpenSettings();
    driver.SetToggle(At(Toggle("toggleMusic")), false); // nobody listening: only stored
    EXPECT_EQ(Stored("Music"), 1);

    const auto lobby = Put<messaging::upward::LobbyController, testkit::RecordingLobbyController>();
    const auto sound = Put<messaging::upward::SoundManager, testkit::RecordingSoundManager>();
    const auto slot = Put<messaging::upward::SlotController, testkit::RecordingSlotController>();
    driver.SetToggle(At(Toggle("toggleMusic")), true);
    EXPECT_EQ(Stored("Music"), 0);
    // One change gives one call to each of the three services, in this order; the slot's call
    // carries no value.
    EXPECT_EQ(log.Calls(),
              (std::vector<std::string>{"lobby.ChangeMusic(false)", "sound.ChangeMusic(false)", "ChangeBgSound()"}));
}

TEST_F(SettingsTest, TheSoundSwitchReachesTheTablesSoundManager) {
    const auto sound = Put<messaging::upward::SoundManager, testkit::RecordingSoundManager>();
    OpenSettings();
    // On a fresh store the toggle starts off, so switching it on is the change that silences the
    // table.
    driver.SetToggle(At(Toggle("toggleSound")), true);
    EXPECT_FALSE(sound->enabled);
    driver.SetToggle(At(Toggle("toggleSound")), false);
    EXPECT_TRUE(sound->enabled);
}

TEST_F(SettingsTest, OpeningTheSettingsChangesNoSwitch) {
    const auto lobby = Put<messaging::upward::LobbyController, testkit::RecordingLobbyController>();
    // With 0 stored, opening has to turn the toggle on from code; if that counted as a player's
    // change, the lobby would appear in the log.
    driver.Settings().SetInt("Music", 0);
    OpenSettings();
    popups().ShowSetting(false);
    driver.Advance(0.5);
    EXPECT_FALSE(Shown(SettingPanel));
    EXPECT_TRUE(log.Calls().empty());
    EXPECT_EQ(Stored("Music"), 0);
}

TEST_F(SettingsTest, ButtonsClickOnlyWhileTheSoundSwitchIsOn) {
    popups().BtnClick();
    driver.Settings().SetInt("Sound", 0);
    popups().BtnClick();
    // One clip for two calls: the second found the switch at 0.
    EXPECT_EQ(driver.audio().PlayedClips(), (std::vector<std::string>{"button"}));
    driver.audio().ClearRecords();
    OpenSettings(); // the settings' own buttons click too
    // This click is heard because the switch is back at 1 by the time the sound is asked for.
    driver.SetToggle(At(Toggle("toggleSound")), false);
    EXPECT_EQ(driver.audio().PlayedClips(), (std::vector<std::string>{"button"}));
}

TEST_F(SettingsTest, TheCloseButtonClosesTheSettings) {
    OpenSettings();
    Click("settingPanel/window/btnClose");
    driver.Advance(0.5);
    EXPECT_FALSE(Shown(SettingPanel));
}

TEST_F(SettingsTest, TheOutOfMoneyPopupSaysSoAndItsButtonOpensTheTopUpEntry) {
    popups().ShowOutOfMoney(true);
    driver.Advance(0.5);
    ASSERT_TRUE(Shown("outOfMoneyPanel"));
    EXPECT_EQ(TextAt("outOfMoneyPanel/window/outOfMoneyText"), "Bạn đã hết Chip, nạp thêm để tiếp tục săn cá nhé");
    Click("outOfMoneyPanel/window/btnRecharge");
    driver.Advance(0.5);
    EXPECT_FALSE(Shown("outOfMoneyPanel"));
    // Here the top-up entry is an alert saying the feature is in development, so the alert's text
    // shows that it was reached.
    EXPECT_EQ(TextAt("alertPanel/window/alertText"), UIController::FeatureInDevelopment);
}

} // namespace
} // namespace shell::popups::testing
