// The remembered account: the name and switch in the settings, the password only in the
// credential store, an old plain password moved there once.
#include "shell/lobby/RememberedLogin.hpp"

#include "platform/engine/PlayerPrefs.hpp"
#include "platform/log/Log.hpp"
#include "tests/kit/TemporaryFolder.hpp"
#include "tests/kit/services/FakeCredentialStore.hpp"

#include <gtest/gtest.h>

namespace shell::lobby {
namespace {

// Runs RememberedLogin on a real settings file in a temporary folder and a fake credential store,
// so a test can look at what Read offers, what lies on the disk and what the store holds. The
// members depend on each other in the order they are declared: the folder must exist before the
// settings, and both stores before the object that uses them. SettingsFile reads the disk and not
// the settings in memory, so it shows only what has been saved.
class RememberedLoginTest : public ::testing::Test {
protected:
    [[nodiscard]] std::string SettingsFile() const { return folder.Read("settings.txt"); }

    testkit::TemporaryFolder folder;
    platform::engine::PlayerPrefs prefs{folder.Path() / "settings.txt"};
    platform::services::FakeCredentialStore credentials;
    RememberedLogin remembered{prefs, credentials};
};

TEST_F(RememberedLoginTest, NothingStoredOffersNothing) {
    const auto offer = remembered.Read();
    // An absent value means that nothing was ever stored, which differs from the empty name left
    // after a login with the switch off.
    EXPECT_FALSE(offer.userName.has_value());
    EXPECT_FALSE(offer.password.has_value());
    EXPECT_FALSE(offer.remember.has_value());
}

TEST_F(RememberedLoginTest, RememberOnKeepsTheAccountAndTheSettingsFileNeverHoldsThePassword) {
    remembered.AfterLogin(true, "camap01", "Secret99");
    const auto offer = remembered.Read();
    EXPECT_EQ(offer.userName, "camap01");
    EXPECT_EQ(offer.password, "Secret99");
    EXPECT_EQ(offer.remember, true);
    EXPECT_EQ(prefs.GetInt(RememberedLogin::RememberKey), 1);
    // The test doesn't call Save, so the name can be in the file only because AfterLogin saved it.
    EXPECT_NE(SettingsFile().find("camap01"), std::string::npos) << "written at once";
    EXPECT_EQ(SettingsFile().find("Secret99"), std::string::npos);
}

TEST_F(RememberedLoginTest, RememberOffClearsTheNameAndThePassword) {
    remembered.AfterLogin(true, "camap01", "Secret99");
    // The same account logs in again with the switch off, so the first call's values are there to
    // be cleared.
    remembered.AfterLogin(false, "camap01", "Secret99");
    const auto offer = remembered.Read();
    EXPECT_EQ(offer.userName, "") << "stored empty";
    EXPECT_FALSE(offer.password.has_value());
    EXPECT_EQ(offer.remember, false);
    // The password's entry is removed, not overwritten with an empty one.
    EXPECT_EQ(credentials.Size(), 0U);
}

TEST_F(RememberedLoginTest, RegistrationAlwaysKeepsTheAccountAndLeavesTheSwitch) {
    remembered.AfterRegister("camap02", "Secret77");
    const auto offer = remembered.Read();
    EXPECT_EQ(offer.userName, "camap02");
    EXPECT_EQ(offer.password, "Secret77");
    EXPECT_FALSE(offer.remember.has_value()) << "a registration leaves the switch unwritten";
    EXPECT_EQ(prefs.GetInt(RememberedLogin::LoginTypeKey), RememberedLogin::RegisteredLoginType);
}

TEST_F(RememberedLoginTest, APlainStoredPasswordMovesIntoTheCredentialStoreOnce) {
    prefs.SetString(RememberedLogin::PlainPasswordKey, "OldPlain1");
    // Puts the plain password on the disk first; without this the later check that it is gone
    // would prove nothing.
    ASSERT_TRUE(prefs.Save());
    ASSERT_NE(SettingsFile().find("OldPlain1"), std::string::npos);

    // This first Read performs the move as well as returning the password. The second Read below
    // finds no plain key any more, so its answer has to come from the credential store.
    EXPECT_EQ(remembered.Read().password, "OldPlain1");
    EXPECT_FALSE(prefs.HasKey(RememberedLogin::PlainPasswordKey));
    EXPECT_EQ(SettingsFile().find("OldPlain1"), std::string::npos) << "gone from the disk at once";
    EXPECT_EQ(remembered.Read().password, "OldPlain1");
}

TEST_F(RememberedLoginTest, AStoreThatRefusesLosesThePasswordButNeverKeepsItPlainOrLogsIt) {
    prefs.SetString(RememberedLogin::PlainPasswordKey, "OldPlain1");
    // Set before the first Read, so that the move itself meets the refusal.
    credentials.FailAll("keyring locked");
    platform::log::Capture log;

    EXPECT_FALSE(remembered.Read().password.has_value());
    // Covers the second way a password reaches the store: a fresh login, after the failed move of
    // the old one.
    remembered.AfterLogin(true, "camap01", "Secret99");

    EXPECT_FALSE(prefs.HasKey(RememberedLogin::PlainPasswordKey));
    // The store's reason has to reach the log, while neither password may.
    EXPECT_TRUE(log.Contains("keyring locked"));
    EXPECT_FALSE(log.Contains("OldPlain1"));
    EXPECT_FALSE(log.Contains("Secret99"));
    EXPECT_EQ(SettingsFile().find("Secret99"), std::string::npos);
}

} // namespace
} // namespace shell::lobby
