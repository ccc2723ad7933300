// The profile's roads over loopback with the client's real facade: nickname, avatar and
// password, and the phone verification whose code the test reads back from the server's
// code sender, the log.
#include "CommunityTestKit.hpp"
#include "platform/log/Log.hpp"
#include "server/accounts/AccountErrors.hpp"
#include "server/community/CommunityErrors.hpp"

#include <gtest/gtest.h>


namespace server::community {
namespace {

using Kestrum::NodeRef;
using RozIz::client::CPlayer;

// Drives profile changes and phone verification through the client facade against a server on
// loopback and checks the reply fields. The helpers turn callback calls into returned replies, so
// a test reads as a plain sequence of steps. What the server kept is seen through a fresh Login,
// and the code it sent is read from the captured log. A test that needs a second code must advance
// the shared clock first, because the server limits how soon another may be asked for.
constexpr std::string_view Phone = "0912345678";

class ProfileEndToEnd : public testkit::CommunityLoopback {
protected:
    // The code the server's code sender wrote last for the user.
    [[nodiscard]] std::string SentCode(std::int64_t userId) const { return testkit::SentPhoneCode(log, userId); }
    NodeRef AskCode(const Player& player, std::string_view phone = Phone) {
        return Await([&](auto cb) { player.lobby->VerifyPhone(phone, cb); });
    }
    NodeRef Confirm(const Player& player, std::string_view pin, std::string_view phone = Phone) {
        return Await([&](auto cb) { player.lobby->VerifyPin(phone, pin, cb); });
    }
    // A code of six digits that is not the one sent.
    [[nodiscard]] static std::string Wrong(const std::string& code) { return code == "000000" ? "000001" : "000000"; }
    // Opens a new connection for each call instead of using the player's own, so the reply shows
    // what the server stored and not what the existing session remembers.
    NodeRef Login(const Player& player, std::string_view password) {
        return Await([&](auto cb) {
            Connect(server.LobbyPort())
                .Login(player.name, password, "device-" + player.name, AppId, CPlayer::VERSION_CODE, cb);
        });
    }

    // A fixture member, so capture has begun before the test body runs; SentCode finds a code only
    // if the sender's line was written while this object lives.
    platform::log::Capture log;
};

TEST_F(ProfileEndToEnd, NicknameAvatarAndPassword) {
    const Player alice = SignIn("alice_player");
    RozIz::Libs::RozIzClient& lobby = *alice.lobby;
    EXPECT_TRUE(Await([&](auto cb) { lobby.UpdateNickname("AliceFish", cb); })["ok"]->AsBool());
    // Neither refusal may touch the name already set: the sign-in at the end still reads
    // "AliceFish".
    EXPECT_EQ(Await([&](auto cb) { lobby.UpdateNickname("alice_player", cb); })["err"]->AsInt(),
              accounts::errors::Nickname::SameAsUsername);
    EXPECT_EQ(Await([&](auto cb) { lobby.UpdateNickname("Ali", cb); })["err"]->AsInt(),
              accounts::errors::Nickname::Invalid);
    EXPECT_TRUE(Await([&](auto cb) { lobby.UpdateProfile("", "3", cb); })["ok"]->AsBool());

    // The wrong old password goes first, while Password is still the stored one. Had this call
    // changed anything, the next change, which presents Password, would fail.
    const NodeRef wrongOld = Await([&](auto cb) { lobby.ChangePass("not-the-password", "new-Secret-2", cb); });
    EXPECT_FALSE(wrongOld["ok"]->AsBool());
    EXPECT_EQ(wrongOld["err"]->AsInt(), accounts::errors::Profile::WrongPassword) << "Lỗi: 1";
    const NodeRef changed = Await([&](auto cb) { lobby.ChangePass(Password, "new-Secret-2", cb); });
    ASSERT_TRUE(changed["ok"]->AsBool());
    EXPECT_NE(changed["password"]->Value(), "new-Secret-2") << "a session token, never the password";

    // Both halves are needed: the old password must stop working and the new one must start, which
    // together show that the change was stored.
    EXPECT_FALSE(Login(alice, Password)["ok"]->AsBool());
    const NodeRef again = Login(alice, "new-Secret-2");
    ASSERT_TRUE(again["ok"]->AsBool());
    EXPECT_EQ(again["nickname"]->Value(), "AliceFish");
    EXPECT_EQ(again["avatar"]->Value(), "3");
    // Scans the lines of the whole test, so it covers the refused change, the accepted change and
    // the sign-in, which all carried the new password.
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("new-Secret-2"), std::string::npos) << line;
    }
}

TEST_F(ProfileEndToEnd, APhoneIsVerifiedWithTheCodeSentToIt) {
    const Player alice = SignIn("alice_player");
    const NodeRef sent = AskCode(alice);
    ASSERT_TRUE(sent["ok"]->AsBool());
    EXPECT_EQ(sent["err"]->AsInt(), 0);
    EXPECT_EQ(sent["data"]["CodeResult"]->AsInt(), PhoneService::CodeSent);
    const std::string code = SentCode(alice.id);
    // Stops here on a missing code, because the log scan below searches for it and an empty string
    // is found at position 0 of every line.
    ASSERT_EQ(code.size(), 6U);

    // Two refused attempts come before the right one, so a miss neither spends the code nor blocks
    // the number at once.
    EXPECT_EQ(Confirm(alice, Wrong(code))["err"]->AsInt(), errors::Phone::WrongCode);
    // The code is right but the number differs: a code counts only together with the number it was
    // sent for.
    EXPECT_EQ(Confirm(alice, code, "0987654321")["err"]->AsInt(), errors::Phone::WrongCode) << "another number";
    const NodeRef verified = Confirm(alice, code);
    ASSERT_TRUE(verified["ok"]->AsBool());
    EXPECT_EQ(verified["err"]->AsInt(), 0);
    EXPECT_EQ(verified["cash"]->AsLong(), 100000) << "the balance the client shows";
    EXPECT_EQ(Login(alice, Password)["phone"]->Value(), Phone) << "the next sign-in fills it";

    // The clock has not been advanced since the first request, yet the answer is AlreadyVerified
    // and not TooSoon, so the verified state is reported ahead of the waiting time.
    EXPECT_EQ(AskCode(alice)["err"]->AsInt(), errors::Phone::AlreadyVerified);
    EXPECT_EQ(Confirm(alice, code)["err"]->AsInt(), errors::Phone::AlreadyVerified);
    // A second account asks for the same default number, which now belongs to alice.
    const Player bob = SignIn("bob_player");
    EXPECT_EQ(AskCode(bob)["err"]->AsInt(), errors::Phone::PhoneTaken);

    // The number and the codes typed are never written: only the sender's line has a code.
    for (const std::string& line : log.Lines()) {
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find(Phone), std::string::npos);
        EXPECT_EQ(line.find(Wrong(code)), std::string::npos);
        if (line.find(code) != std::string::npos) {
            // Searching backwards from position 0 can match only at the start of the line, so 0
            // means that the line begins with this prefix. A code quoted anywhere else fails.
            EXPECT_EQ(line.rfind("phone: code " + code, 0), 0U);
        }
    }
}

TEST_F(ProfileEndToEnd, ACodeExpiresAndANewOneWaitsAMinute) {
    const Player alice = SignIn("alice_player");
    ASSERT_TRUE(AskCode(alice)["ok"]->AsBool());
    const std::string first = SentCode(alice.id);
    EXPECT_EQ(AskCode(alice)["err"]->AsInt(), errors::Phone::TooSoon) << "Vui lòng đợi 1 phút";
    // Advances by exactly the spacing, which pins the edge: a request is accepted once the full
    // interval has passed, not only after it.
    clock.Advance(CommunitySettings{}.phoneCodeSpacingMs);
    ASSERT_TRUE(AskCode(alice)["ok"]->AsBool());
    const std::string second = SentCode(alice.id);
    // Two codes drawn separately may turn out equal; then the first would verify the phone and
    // break the steps that follow, so the check is skipped.
    if (first != second) {
        EXPECT_EQ(Confirm(alice, first)["err"]->AsInt(), errors::Phone::WrongCode) << "replaced by the new one";
    }
    // One millisecond past the lifetime, counted from the second code, since the clock has not
    // moved since that was sent.
    clock.Advance(CommunitySettings{}.phoneCodeLifetimeMs + 1);
    EXPECT_EQ(Confirm(alice, second)["err"]->AsInt(), errors::Phone::NoCode) << "expired";
    EXPECT_EQ(Confirm(alice, second)["err"]->AsInt(), errors::Phone::NoCode);
    // An expired attempt leaves no number on the account.
    EXPECT_TRUE(Login(alice, Password)["phone"]->Value().empty());
}

TEST_F(ProfileEndToEnd, FiveTriesThenTheCodeIsSpent) {
    const Player alice = SignIn("alice_player");
    ASSERT_TRUE(AskCode(alice)["ok"]->AsBool());
    const std::string code = SentCode(alice.id);
    // Uses up the tries with well-formed wrong codes. The last of them still answers WrongCode;
    // the limit shows only on the next attempt.
    for (int attempt = 1; attempt <= CommunitySettings{}.phoneCodeTries; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_EQ(Confirm(alice, Wrong(code))["err"]->AsInt(), errors::Phone::WrongCode);
    }
    EXPECT_EQ(Confirm(alice, code)["err"]->AsInt(), errors::Phone::TooManyTries) << "even the right one";
    // Five digits where a code has six. The tries are already gone, yet the answer is Invalid and
    // not TooManyTries, so the format is checked before the count.
    EXPECT_EQ(Confirm(alice, "12345")["err"]->AsInt(), errors::Invalid) << "a malformed code uses no try";

    clock.Advance(CommunitySettings{}.phoneCodeSpacingMs);
    ASSERT_TRUE(AskCode(alice)["ok"]->AsBool());
    EXPECT_TRUE(Confirm(alice, SentCode(alice.id))["ok"]->AsBool()) << "a new code has its own tries";
}

} // namespace
} // namespace server::community
