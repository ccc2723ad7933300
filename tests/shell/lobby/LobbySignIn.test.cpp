// The three ways into the lobby and the way out, as a player uses the forms, against the local
// server: registration, login and its body, a wrong password, the remembered account, quick
// login (and one whose connection ends before the reply), log-out and the version gate.
#include "tests/shell/lobby/LobbyLoopback.hpp"

#include "messaging/RozIzClient.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Toggle.hpp"
#include "shell/lobby/RememberedLogin.hpp"
#include "shell/lobby/SignInTexts.hpp"

namespace shell::lobby::testing {
namespace {

using RozIz::client::CPlayer;
using RozIz::client::GM;

// Drives the lobby's forms through the UI driver and checks each result from several sides: what
// the screen shows, what CPlayer and GM hold, which requests Sent returns and what the settings
// and credential store keep. The fixture opens the lobby before a test body runs. A login test
// first puts the account on the server with MakeAccount, then calls LogIn and waits in SignedIn
// before it checks anything or calls LogOut. The version gate has its own fixture, because the
// server's settings must be chosen before the lobby opens.
constexpr std::string_view Name = "camap01";
constexpr std::string_view Secret = "Secret-99";

class LobbySignInTest : public LobbyLoopback {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so a lobby that did not open is
    // reported once, with the driver's log, instead of as a row of failed clicks.
    void SetUp() override { ASSERT_TRUE(OpenLobby()) << ::testing::PrintToString(driver.Log()); }

    // Registers straight in the server's account store, so no "register" request comes from it.
    // The device id is built from the name, "device-camap01" for the default, and so differs from
    // the "lobby-test-device" the client sends. The ASSERT leaves only this helper; the calling
    // test goes on.
    void MakeAccount(std::string_view name = Name, std::string_view secret = Secret) {
        const auto made = server.Accounts().Register(std::string(name), std::string(secret), "device-" + std::string(name));
        ASSERT_EQ(made.status, server::accounts::RegisterStatus::Created);
    }

    // Opens the login form, types the account and presses the button.
    void LogIn(std::string_view name, std::string_view secret, bool remember = true) {
        // The button sits under logOutObj, the header of a signed-out lobby, so a test that is
        // signed in calls LogOut before it opens the form again.
        driver.Click("Canvas/content/header/logOutObj/btnShowLogin");
        driver.Advance(0.3);
        Fill(LoginForm, {{"userNameLogin", name}, {"passwordLogin", secret}});
        // Set explicitly both ways, so the outcome does not hang on the state in which the form
        // opened.
        driver.SetToggle(std::string(LoginForm) + "/toggleRemember", remember);
        driver.Click(std::string(LoginForm) + "/btnLogin");
    }

    // Waits for the profile bar, then lets the forms and the spinner go as a player would.
    bool SignedIn() {
        if (!Until([this] { return driver.IsActive(Profile); })) {
            return false;
        }
        // Tests check right after this call that the login or register panel is inactive; without
        // the extra time they could still find it closing.
        driver.Advance(0.3);
        return true;
    }

    // Expects a signed-in lobby. It runs a single frame, so the checks that follow also require
    // log-out to have taken full effect by then.
    void LogOut() {
        driver.Click("Canvas/content/header/loginObj/btnLogOut");
        driver.Frames(1);
    }
};

TEST_F(LobbySignInTest, RegistrationSignsInAndKeepsTheAccountForTheLoginForm) {
    driver.Click("Canvas/content/header/logOutObj/btnShowRegister");
    driver.Advance(0.3);
    Fill(RegisterForm, {{"userName", "camap02"}, {"password", "Secret-77"}, {"confirmPassword", "Secret-77"}});
    driver.Click(std::string(RegisterForm) + "/btnRegister");

    ASSERT_TRUE(SignedIn()) << ::testing::PrintToString(driver.Log());
    EXPECT_EQ(CPlayer::userName, "camap02");
    EXPECT_GT(CPlayer::id, 0);
    EXPECT_FALSE(driver.IsActive("Canvas/content/header/logOutObj"));
    EXPECT_FALSE(driver.IsActive("Canvas/registerPanel"));
    const auto registered = Sent("register");
    ASSERT_EQ(registered.size(), 1U);
    // The body is compared as text, so the order of the fields counts as well as their values, and
    // vcode must be a bare number.
    EXPECT_EQ(registered[0].body, R"({"deviceId":"lobby-test-device","platform":"windows","language":"vi",)"
                                  R"("username":"camap02","password":"Secret-77","appId":"vn.roziz.client",)"
                                  R"("vcode":7,"cp":"SELKAMORN_ADR"})");
    // The two halves of the account are kept apart: the name in the settings, the password in the
    // credential store.
    EXPECT_EQ(driver.Settings().GetString(RememberedLogin::UserNameKey), "camap02");
    EXPECT_EQ(services.credentials.Get(RememberedLogin::CredentialKey), "Secret-77");
}

// The passwords differ in their last letter only, and the mismatch is the alert that appears. The
// empty list shows that the form was refused on the client.
TEST_F(LobbySignInTest, RegistrationChecksComeBeforeAnyRequest) {
    driver.Click("Canvas/content/header/logOutObj/btnShowRegister");
    driver.Advance(0.3);
    Fill(RegisterForm, {{"userName", "ab"}, {"password", "abc"}, {"confirmPassword", "abd"}});
    driver.Click(std::string(RegisterForm) + "/btnRegister");
    EXPECT_EQ(AlertShown(), SignInTexts::PasswordMismatch);
    EXPECT_TRUE(Sent("register").empty());
}

TEST_F(LobbySignInTest, LoginSendsTheFormAsTypedInItsOwnOrder) {
    MakeAccount();
    // The capture starts before the form is filled, so it spans the typing, the request and the
    // reply.
    platform::log::Capture log;
    LogIn(Name, Secret);
    ASSERT_TRUE(SignedIn()) << ::testing::PrintToString(driver.Log());

    const auto login = Sent("login");
    ASSERT_EQ(login.size(), 1U);
    // Here the account comes before the device, the reverse of registration, and platform,
    // language and cp are absent.
    EXPECT_EQ(login[0].body, R"({"username":"camap01","password":"Secret-99","deviceId":"lobby-test-device",)"
                             R"("appId":"vn.roziz.client","vcode":7})");
    EXPECT_EQ(CPlayer::userName, Name);
    EXPECT_EQ(driver.Text(std::string(LoginForm) + "/passwordLogin"), "") << "emptied after the login";
    EXPECT_FALSE(driver.IsActive("Canvas/loginPanel"));
    EXPECT_FALSE(log.Contains(Secret)) << "no form field reaches the log";
}

TEST_F(LobbySignInTest, AFormThatFailsItsChecksSaysSoInAToastAndSendsNothing) {
    LogIn("", Secret);
    // The password is filled in, so the empty name alone causes this toast.
    EXPECT_TRUE(Until([this] { return driver.Text(Toast) == SignInTexts::EmptyUserName; }));
    // The form is still open and its name still empty, yet the next click reports the network.
    // Reachability is therefore checked before the fields.
    services.reachability.reachable = false;
    driver.Click(std::string(LoginForm) + "/btnLogin");
    EXPECT_TRUE(Until([this] { return driver.Text(Toast) == SignInTexts::NoNetwork; }));
    EXPECT_TRUE(Sent("login").empty());
}

TEST_F(LobbySignInTest, AWrongPasswordIsRefusedAndTheLobbyStaysSignedOut) {
    // The account has to exist, so that the refusal comes from the password and not from an
    // unknown name.
    MakeAccount();
    LogIn(Name, "Wrong-pass1");
    EXPECT_EQ(AlertShown(), SignInTexts::WrongCredentials);
    EXPECT_EQ(CPlayer::id, 0);
    EXPECT_TRUE(driver.IsActive("Canvas/content/header/logOutObj"));
    EXPECT_FALSE(driver.IsActive(Profile));
}

TEST_F(LobbySignInTest, RememberOnRefillsTheFormAfterLogOutAndRememberOffEmptiesIt) {
    MakeAccount();
    LogIn(Name, Secret, true);
    ASSERT_TRUE(SignedIn());
    LogOut();
    driver.Click("Canvas/content/header/logOutObj/btnShowLogin");
    driver.Advance(0.3);
    EXPECT_EQ(driver.Text(std::string(LoginForm) + "/userNameLogin"), Name);
    // text() gives the field's real value and shownText() what the player sees, here nine
    // asterisks for the nine characters of the password.
    EXPECT_EQ(driver.Get<platform::ui::InputField>(std::string(LoginForm) + "/passwordLogin").text(), Secret);
    EXPECT_EQ(driver.Get<platform::ui::InputField>(std::string(LoginForm) + "/passwordLogin").shownText(),
              std::string(Secret.size(), '*'))
        << "masked";
    EXPECT_FALSE(driver.Settings().HasKey(RememberedLogin::PlainPasswordKey));

    // The second login types nothing: it sends the refilled name and password, which proves that
    // they are usable and not merely displayed. Only the switch changes, so the emptied form
    // afterwards is due to it.
    driver.SetToggle(std::string(LoginForm) + "/toggleRemember", false);
    driver.Click(std::string(LoginForm) + "/btnLogin");
    ASSERT_TRUE(SignedIn());
    LogOut();
    driver.Click("Canvas/content/header/logOutObj/btnShowLogin");
    driver.Advance(0.3);
    EXPECT_EQ(driver.Text(std::string(LoginForm) + "/userNameLogin"), "");
    EXPECT_EQ(driver.Text(std::string(LoginForm) + "/passwordLogin"), "");
    EXPECT_FALSE(driver.Get<platform::ui::Toggle>(std::string(LoginForm) + "/toggleRemember").isOn());
    EXPECT_EQ(services.credentials.Size(), 0U);
}

TEST_F(LobbySignInTest, QuickLoginSignsInByTheDevice) {
    driver.Click("Canvas/content/header/logOutObj/btnPlayNow");
    // Checked before any frame runs: the click itself must block further clicks, or a quick second
    // one could send another request.
    EXPECT_FALSE(lobby().allowClick);
    ASSERT_TRUE(SignedIn());
    EXPECT_TRUE(lobby().allowClick);
    const auto quick = Sent("quickLogin");
    ASSERT_EQ(quick.size(), 1U);
    // No name or password is sent and no account was made beforehand; the device id is all that
    // identifies the player.
    EXPECT_EQ(quick[0].body, R"({"deviceId":"lobby-test-device","platform":"windows","language":"vi",)"
                             R"("appId":"vn.roziz.client","vcode":7,"cp":"SELKAMORN_ADR"})");
    EXPECT_FALSE(driver.Settings().HasKey(RememberedLogin::UserNameKey)) << "quick login remembers nothing";
}

TEST_F(LobbySignInTest, AQuickLoginWhoseConnectionEndsBeforeItsReplyLetsTheButtonWorkAgain) {
    driver.Click("Canvas/content/header/logOutObj/btnPlayNow");
    // Frames without the server: the request goes out and no reply can come.
    while (Sent("quickLogin").empty() && Now() < 10.0) {
        driver.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(Sent("quickLogin").size(), 1U);
    EXPECT_FALSE(lobby().allowClick);
    // Ends the connection while the request is unanswered. The next frame must notice this and
    // release the button, since no reply will come to do it.
    GM::instance->rozizClient()->Dispose();
    driver.Frames(1);
    EXPECT_TRUE(lobby().allowClick);
    driver.Advance(0.2);
    EXPECT_FALSE(driver.IsActive("UIController/loadingIcon")) << "the spinner goes with it";

    driver.Click("Canvas/content/header/logOutObj/btnPlayNow");
    EXPECT_TRUE(SignedIn());
    // The count includes the unanswered first request, so two means that the second click sent
    // exactly one more.
    EXPECT_EQ(Sent("quickLogin").size(), 2U);
}

TEST_F(LobbySignInTest, LogOutClearsTheSessionDropsTheConnectionAndKeepsTheRememberedName) {
    MakeAccount();
    LogIn(Name, Secret, true);
    ASSERT_TRUE(SignedIn());
    LogOut();
    EXPECT_EQ(CPlayer::id, 0);
    EXPECT_EQ(CPlayer::userName, "");
    EXPECT_TRUE(driver.IsActive("Canvas/content/header/logOutObj"));
    EXPECT_FALSE(driver.IsActive(Profile));
    EXPECT_FALSE(GM::instance->rozizClient()->Connected());
    // The remembered name lives in the settings, apart from CPlayer::userName, which log-out has
    // just emptied.
    EXPECT_EQ(driver.Settings().GetString(RememberedLogin::UserNameKey), Name);
}

class LobbyVersionGateTest : public LobbyLoopback {
protected:
    // Settings() runs before the base class is constructed, so it has to be static and may not
    // touch the fixture's members.
    LobbyVersionGateTest() : LobbyLoopback(Settings()) {}

    static server::game::GameServerSettings Settings() {
        auto settings = server::testkit::LoopbackTest::TestSettings();
        // The client reports vcode 7, as the request bodies above show, so a minimum of 8 puts it
        // one version short.
        settings.community.minClientVersion = 8;
        settings.community.updateUrl = "https://update.invalid/roziz";
        return settings;
    }
};

TEST_F(LobbyVersionGateTest, AnOlderClientStopsAtTheUpdateAlertSignedOut) {
    ASSERT_TRUE(OpenLobby());
    driver.Click("Canvas/content/header/logOutObj/btnPlayNow");
    ASSERT_TRUE(Until([this] { return driver.IsActive("UIController/alertPanelLink"); }));
    EXPECT_EQ(driver.Text(LinkAlert), SignInTexts::OutdatedVersion);
    // A positive id is no sign of being signed in here; the header, the profile bar and the closed
    // connection decide that.
    EXPECT_GT(CPlayer::id, 0) << "the session keeps the reply's values";
    EXPECT_TRUE(driver.IsActive("Canvas/content/header/logOutObj"));
    EXPECT_FALSE(driver.IsActive(Profile));
    EXPECT_FALSE(GM::instance->rozizClient()->Connected());
    EXPECT_TRUE(Sent("getPendingMessages").empty()) << "the sign-in routine does not run";

    driver.Advance(0.3);
    driver.Click("UIController/alertPanelLink/window/btnGoToLink");
    // Fatal, because the next line reads the first element.
    ASSERT_EQ(services.links.opened.size(), 1U);
    EXPECT_EQ(services.links.opened[0], "https://update.invalid/roziz");
}

} // namespace
} // namespace shell::lobby::testing
