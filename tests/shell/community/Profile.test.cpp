// The profile against the local server: the nickname the lobby asks for, the password change
// with a wrong old password, the avatar, and the phone verification whose code the test reads
// back from the server's code sender (its log), with the verified phone kept in the session
// and the code button back after a refused request.
#include "CommunityFixture.hpp"

#include "messaging/upward/Instance.hpp"
#include "platform/log/Log.hpp"
#include "shell/community/PhoneVerification.hpp"
#include "shell/community/Profile.hpp"
#include "tests/kit/RecordingLobbyController.hpp"


namespace shell::community::testing {
namespace {

using shell::session::BroadcastReceiver;

constexpr std::string_view Phone = "0912345678";

// Adds to the community screens' fixture a log capture and the helpers for the two popups used
// here. The tests act through the popups and then compare up to four places: the widgets, the
// session in CPlayer, the broadcasts heard and the server's account.
class ProfileTest : public CommunityScreensTest {
protected:
    // The same popup name serves Open, which shows the popup, and At, which builds paths inside
    // it.
    static constexpr std::string_view Otp = "otpPanel";
    static constexpr std::string_view Info = "infoPanel";

    void Open(std::string_view popup) {
        // Showing starts work that Settle lets finish, so a caller can read widgets or click
        // straight after Open.
        shell::popups::UIController::instance->ShowPopup(popup);
        Settle();
    }
    // Clicks and waits for the toast to read the text, then for the loading icon to go;
    // false when the toast never reads so.
    bool ClickUntilToast(std::string_view path, std::string_view toast) {
        driver.Click(path);
        // The result is kept before the extra 0.2 of waiting, which runs even when the toast never
        // came, so a failed wait still returns false.
        const bool shown = PumpUntil([&] { return ToastText() == toast; });
        driver.Advance(0.2);
        return shown;
    }
    // The code the server's code sender wrote last for the user.
    [[nodiscard]] std::string SentCode(std::int64_t userId) const {
        // Reads the captured log, so it finds what was sent while this test object lives. It is
        // empty until a code has gone out, which lets a test poll it to learn that the server took
        // a request.
        return server::community::testkit::SentPhoneCode(log, userId);
    }
    void AskCode(std::string_view phone) {
        // Types and clicks without settling, so the caller can still look at the button while the
        // request is out. Waiting for the answer is the caller's part.
        driver.Type(At(Otp, "window/phoneInput"), phone);
        driver.Click(At(Otp, "window/btnGetOtp"));
    }

    // Read for two purposes: SentCode finds the phone code in it, and the password test searches
    // its lines for the new password.
    platform::log::Capture log;
};

// The avatar cells answer only inside the lobby.
class ProfileInLobbyTest : public ProfileTest {
protected:
    // Members are built before the constructor's body runs, so lobby exists when it is registered,
    // and it is registered before a test body opens a popup.
    ProfileInLobbyTest() { messaging::upward::Instance<messaging::upward::LobbyController>::Register(lobby); }
    ~ProfileInLobbyTest() override {
        // Runs before the members are destroyed, so the pointer given to Unregister still names a
        // living controller.
        messaging::upward::Instance<messaging::upward::LobbyController>::Unregister(lobby.get());
    }

    // Must stay declared above lobby: the controller is constructed with it, and members are
    // destroyed in reverse order, so the log outlives the fixture's hold on the controller.
    testkit::CallLog calls;
    std::shared_ptr<testkit::RecordingLobbyController> lobby =
        std::make_shared<testkit::RecordingLobbyController>(calls);
};

TEST_F(ProfileTest, ANicknameIsCheckedHereThenTakenByTheServer) {
    const std::int64_t alice = SignIn("alice_player");
    Open("changeNickNamePanel");
    const std::string input = At("changeNickNamePanel", "window/nicknameInput");
    const std::string send = At("changeNickNamePanel", "window/btnUpdate");
    // The rows break one rule at a time. "Alice Fish" has 10 characters and "CáMập123" has 8, both
    // within 6 to 20, so the space and the accented letters are what refuse them. "Alice" has
    // plain letters but a length of 5.
    const struct {
        std::string_view nickname;
        std::string_view toast;
    } refused[] = {{"", "Vui lòng nhập tên hiển thị"},
                   {"Alice Fish", "Tên hiển thị không được chứa ký tự đặc biệt và khoảng trắng"},
                   {"CáMập123", "Tên hiển thị không được chứa ký tự đặc biệt và khoảng trắng"},
                   {"Alice", "Tên hiển thị chỉ từ 6 - 20 ký tự"}};
    for (const auto& each : refused) {
        SCOPED_TRACE(each.nickname);
        driver.Type(input, each.nickname);
        ASSERT_TRUE(ClickUntilToast(send, each.toast));
        EXPECT_TRUE(driver.IsActive(At("changeNickNamePanel", "window")));
    }
    // The session's login name is made equal to the nickname about to be sent, because "AliceFish"
    // passes the character and length rules and so meets the comparison with the login name.
    CPlayer::userName = "AliceFish";
    driver.Type(input, "AliceFish");
    ASSERT_TRUE(ClickUntilToast(send, "Tên hiển thị trùng với tên đăng nhập, vui lòng chọn tên khác"));
    // Put back before the next click. The input is not typed again, so the text refused a moment
    // ago is the one accepted below.
    CPlayer::userName = "alice_player";
    EXPECT_EQ(server.Accounts().Find(alice)->nickname, "") << "nothing refused here reached the server";

    ASSERT_TRUE(ClickUntilToast(send, "Cập nhật thành công tên hiển thị"));
    // The success toast comes before the popup has finished closing, so the window is checked
    // after a further wait.
    driver.Advance(0.5);
    EXPECT_FALSE(driver.IsActive(At("changeNickNamePanel", "window")));
    EXPECT_EQ(CPlayer::nickName, "AliceFish");
    // Comparing with a list of one also shows that the refused attempts broadcast nothing.
    EXPECT_EQ(heard.Of<std::string>(BroadcastReceiver::ACTION_UPDATE_FULLNAME), std::vector<std::string>{"AliceFish"});
    EXPECT_EQ(server.Accounts().Find(alice)->nickname, "AliceFish");
}

TEST_F(ProfileTest, APasswordChangeNeedsTheOldPasswordAndKeepsTheNewOneOutOfTheLog) {
    const std::int64_t alice = SignIn("alice_player");
    // Set in the session alone, for the last refused row, where the new password equals the
    // nickname.
    CPlayer::nickName = "AliceFish";
    Open(Info);
    driver.Click(At(Info, "window/tabs/btnChangePass"));
    ASSERT_TRUE(driver.IsActive(At(Info, "window/changePassPanel")));
    EXPECT_FALSE(driver.IsActive(At(Info, "window/baseInfoPanel")));
    // Types all three inputs on each call, so nothing left from the row before can decide the next
    // one.
    const auto fill = [&](std::string_view oldPass, std::string_view newPass, std::string_view confirm) {
        driver.Type(At(Info, "window/changePassPanel/oldPassInput"), oldPass);
        driver.Type(At(Info, "window/changePassPanel/newPassInput"), newPass);
        driver.Type(At(Info, "window/changePassPanel/confirmNewPassInput"), confirm);
    };
    const std::string change = At(Info, "window/changePassPanel/btnChangePass");
    // Later rows satisfy the rules of the earlier ones: "short" matches its confirmation but has 5
    // characters, and "AliceFish" matches, has 9 characters and falls to the nickname rule.
    const struct {
        std::string_view oldPass, newPass, confirm, toast;
    } refusedHere[] = {{"", "new-Secret-2", "new-Secret-2", "Vui lòng nhập mật khẩu cũ"},
                       {Password, "", "", "Vui lòng nhập mật khẩu mới"},
                       {Password, "new-Secret-2", "new-Secret-3", "Mật khẩu không trùng khớp"},
                       {Password, "short", "short", "Mật khẩu có độ dài từ 6 - 20 ký tự"},
                       {Password, "AliceFish", "AliceFish", "Mật khẩu không được trùng với Nickname"}};
    for (const auto& each : refusedHere) {
        SCOPED_TRACE(each.toast);
        fill(each.oldPass, each.newPass, each.confirm);
        ASSERT_TRUE(ClickUntilToast(change, each.toast));
    }

    // The new password passes the popup's own checks, so this request does reach the server, and
    // the toast carries the server's code 1.
    fill("not-the-password", "new-Secret-2", "new-Secret-2");
    ASSERT_TRUE(ClickUntilToast(change, "Lỗi: 1")) << "the server's wrong old password";
    EXPECT_TRUE(server.Accounts().Login("alice_player", Password).has_value());

    fill(Password, "new-Secret-2", "new-Secret-2");
    ASSERT_TRUE(ClickUntilToast(change, "Đổi mật khẩu thành công"));
    // After a success the popup empties its three inputs, so neither password stays on the screen.
    for (const char* input : {"oldPassInput", "newPassInput", "confirmNewPassInput"}) {
        EXPECT_EQ(driver.Text(At(Info, std::string("window/changePassPanel/") + input)), "") << input;
    }
    EXPECT_FALSE(CPlayer::password.empty());
    EXPECT_NE(CPlayer::password, "new-Secret-2") << "the session's token, never the password";
    EXPECT_FALSE(server.Accounts().Login("alice_player", Password).has_value());
    EXPECT_EQ(server.Accounts().Login("alice_player", "new-Secret-2")->id, alice);
    // Searched last, so the lines logged by the successful change and by the direct logins above
    // are included.
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("new-Secret-2"), std::string::npos) << line;
    }
}

TEST_F(ProfileInLobbyTest, TheChosenAvatarIsSavedAndTold) {
    const std::int64_t alice = SignIn("alice_player");
    Open(Info);
    EXPECT_EQ(driver.Text(At(Info, "window/baseInfoPanel/myId")), "ID: " + std::to_string(alice));
    EXPECT_EQ(driver.Text(At(Info, "window/baseInfoPanel/myBalance")), "100,000 Chip");
    driver.Click(At(Info, "window/tabs/btnChangeAvatar"));
    const std::string cells = At(Info, "window/changeAvatarPanel/avatarUpdateParent");
    ASSERT_EQ(driver.Find(cells).childCount(), Profile::AvatarCount);
    driver.Click(cells + "/3");
    ASSERT_TRUE(
        ClickUntilToast(At(Info, "window/changeAvatarPanel/btnUpdateAvatar"), "Cập nhật thông tin thành công!"));
    driver.Advance(0.5);
    EXPECT_FALSE(driver.IsActive(At(Info, "window")));
    EXPECT_EQ(CPlayer::avatar, "3");
    EXPECT_EQ(heard.Of<std::string>(BroadcastReceiver::ACTION_UPDATE_AVATAR), std::vector<std::string>{"3"});
    EXPECT_EQ(server.Accounts().Find(alice)->avatar, "3");

    // A second opening that built the cells again would leave twice AvatarCount children under the
    // same parent.
    Open(Info);
    EXPECT_EQ(driver.Find(cells).childCount(), Profile::AvatarCount) << "the cells are made once";
}

TEST_F(ProfileTest, APhoneIsVerifiedWithTheCodeSentAndStaysVerifiedInTheSession) {
    const std::int64_t alice = SignIn("alice_player");
    Open(Info);
    EXPECT_EQ(driver.Text(At(Info, "window/baseInfoPanel/myPhone")), Profile::UnverifiedPhone);
    driver.Click(At(Info, "window/baseInfoPanel/btnAuthen"));
    driver.Advance(0.3);
    ASSERT_TRUE(driver.IsActive(At(Otp, "window")));

    driver.Click(At(Otp, "window/btnVerify"));
    ASSERT_TRUE(PumpUntil([&] { return AlertShown(); }));
    EXPECT_EQ(AlertText(), "Số điện thoại không hợp lệ") << "no code asked for yet";
    CloseAlert();

    AskCode(Phone);
    EXPECT_FALSE(driver.IsActive(At(Otp, "window/btnGetOtp"))) << "hidden while the request is out";
    ASSERT_TRUE(PumpUntil([&] { return ToastText() == "Vui lòng nhập mã xác thực được gửi về số điện thoại"; }));
    EXPECT_FALSE(driver.IsActive(At(Otp, "window/btnGetOtp"))) << "and after the code went out";
    const std::string code = SentCode(alice);
    // An assertion, since an empty or cut code would make the wrong and right attempts below
    // meaningless.
    ASSERT_EQ(code.size(), 6U);

    // The code is for the number it was sent to, whatever the input holds now.
    driver.Type(At(Otp, "window/phoneInput"), "0987654321");
    // The wrong code must differ from the real one whatever was sent: for 000000 it is 000001, for
    // any other code it is 000000.
    driver.Type(At(Otp, "window/otpInput"), code == "000000" ? "000001" : "000000");
    driver.Click(At(Otp, "window/btnVerify"));
    Settle();
    EXPECT_TRUE(driver.IsActive(At(Otp, "window"))) << "a wrong code verifies nothing";
    EXPECT_TRUE(CPlayer::phoneNumber.empty());

    driver.Type(At(Otp, "window/otpInput"), code);
    driver.Click(At(Otp, "window/btnVerify"));
    // The input still holds 0987654321, so waiting for Phone shows that the number stored is the
    // one the code was sent to.
    ASSERT_TRUE(PumpUntil([&] { return CPlayer::phoneNumber == Phone; }));
    driver.Advance(0.5);
    EXPECT_FALSE(driver.IsActive(At(Otp, "window")));
    EXPECT_EQ(driver.Text(At(Info, "window/baseInfoPanel/myPhone")), Phone);
    EXPECT_FALSE(driver.IsActive(At(Info, "window/baseInfoPanel/btnAuthen")));
    EXPECT_EQ(server.Accounts().Find(alice)->phone, Phone);
    EXPECT_FALSE(heard.Of<std::int64_t>(BroadcastReceiver::ACTION_UPDATE_CASH).empty());

    // A later opening of the profile keeps it.
    driver.Click(At(Info, "window/btnClose"));
    driver.Advance(0.5);
    Open(Info);
    EXPECT_EQ(driver.Text(At(Info, "window/baseInfoPanel/myPhone")), Phone);
    EXPECT_FALSE(driver.IsActive(At(Info, "window/baseInfoPanel/btnAuthen")));
}

// A refused code request says why and gives the button back for another try.
TEST_F(ProfileTest, ARefusedCodeRequestBringsTheButtonBack) {
    SignIn("alice_player");
    Open(Otp);
    AskCode("");
    ASSERT_TRUE(PumpUntil([&] { return ToastText() == "Vui lòng nhập số điện thoại"; }));
    EXPECT_TRUE(driver.IsActive(At(Otp, "window/btnGetOtp")));

    AskCode(Phone);
    // Waits for the code itself and not the toast: once it is in the log the server has accepted
    // the first request, which the wait of one minute is counted from.
    ASSERT_TRUE(PumpUntil([&] { return !SentCode(CPlayer::id).empty(); }));
    Settle();
    // After a sent code the button stays hidden, so the popup is closed and opened again to ask a
    // second time.
    PhoneVerification::instance->ShowOtp(false);
    driver.Advance(0.5);
    Open(Otp);
    ASSERT_TRUE(driver.IsActive(At(Otp, "window/btnGetOtp"))) << "a new opening gives it back";
    AskCode(Phone);
    ASSERT_TRUE(PumpUntil([&] { return AlertShown(); }));
    EXPECT_EQ(AlertText(), "Vui lòng đợi 1 phút để lấy OTP tiếp theo");
    EXPECT_TRUE(driver.IsActive(At(Otp, "window/btnGetOtp")));
    // The next wait asks just whether an alert is shown, so one left open would end it at once
    // with the old text.
    CloseAlert();

    // Asked while the minute is still running, yet the answer is not the one about waiting: the
    // number is refused first.
    AskCode("09123");
    ASSERT_TRUE(PumpUntil([&] { return AlertShown(); }));
    EXPECT_EQ(AlertText(), "Lỗi không xác định") << "a number the server does not take";
    EXPECT_TRUE(driver.IsActive(At(Otp, "window/btnGetOtp")));
}

} // namespace
} // namespace shell::community::testing
