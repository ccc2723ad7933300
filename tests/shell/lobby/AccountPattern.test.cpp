// The account pattern as accounts were made under it, and the forms' checks in their order.
#include "shell/lobby/AccountPattern.hpp"
#include "shell/lobby/SignInChecks.hpp"
#include "shell/lobby/SignInTexts.hpp"

#include <gtest/gtest.h>

#include <string>

namespace shell::lobby {
namespace {

// Checks the account pattern, the sign-in and registration checks built around it, and the texts
// shown for server codes. Login and Register return the first refusal that applies, or nullopt
// when the input may be sent. The order of the checks is therefore part of what is tested, and
// many rows break several rules at once to pin it down. Expected texts come from SignInTexts or
// are spelled out where the wording itself matters.
TEST(AccountPatternTest, FiveToTwentyFiveAllowedCharactersThenAnyOneButADotOrAHyphen) {
    // The last character has its own rule, so the shortest match is 5 + 1 = 6 characters and the
    // longest 25 + 1 = 26. A space or an accented letter passes in last place but not earlier,
    // while a dot or hyphen passes earlier but not last. Length counts characters and not bytes:
    // the final é takes two bytes and is still one character. Broken UTF-8 sequences fail, and so
    // does the four-byte one.
    const struct {
        std::string text;
        bool matches;
    } cases[] = {
        {"abcde", false},
        {"abcdef", true},
        {std::string(25, 'a') + "b", true},
        {std::string(26, 'a') + "b", false},
        {"abcdef.", false},
        {"abcde-", false},
        {"abcde@", true},
        {"abcde_", true},
        {"a.b_c-d", true},
        {"abc de", false},
        {"abcd e1", false},
        {"abcde ", true},
        {"abcdeé", true},
        {"abcde\xF0\x9F\x90\x9F", false},
        {"ábcdef", false},
        {"abcde\xC3", false},
        {"abcde\xA9", false},
        {"abcde\xEF\xBF\xBD", true},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AccountPattern::Matches(c.text), c.matches);
    }
}

TEST(SignInChecksTest, LoginReportsTheFirstFailingCheck) {
    const SignInChecks::Bounds bounds;
    // Each row gets one step further: network, missing name, missing password, name pattern,
    // password pattern. In the row with "ab" and "x" both patterns fail, and only the name is
    // reported. An equal name and password pass here, although Register refuses them.
    const struct {
        bool offline;
        const char* user;
        const char* password;
        std::optional<std::string> refusal;
    } cases[] = {
        {true, "", "", std::string(SignInTexts::NoNetwork)},
        {false, "", "", std::string(SignInTexts::EmptyUserName)},
        {false, "abcdef", "", std::string(SignInTexts::EmptyPassword)},
        {false, "ab", "x", "Tên đăng nhập không được chứa các ký tự đặc biệt và phải có độ dài 6-25 ký tự"},
        {false, "abcdef", "x", "Mật khẩu không được chứa các ký tự đặc biệt và phải có độ dài 6-25 ký tự"},
        {false, "abcdef", "abcdef", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.user) + "/" + c.password);
        EXPECT_EQ(SignInChecks::Login(c.offline, c.user, c.password, bounds), c.refusal);
    }
    // The numbers in the text come from the bounds passed in, here 8-12 in place of the default
    // 6-25.
    EXPECT_EQ(SignInChecks::Login(false, "ab", "x", {.minChar = 8, .maxChar = 12}),
              "Tên đăng nhập không được chứa các ký tự đặc biệt và phải có độ dài 8-12 ký tự");
}

TEST(SignInChecksTest, RegistrationComparesTheConfirmationBeforeThePatterns) {
    const SignInChecks::Bounds bounds;
    // The second row has a bad name, a bad password and a wrong confirmation, and the confirmation
    // is reported. Equal name and password come last, once both patterns have passed.
    const struct {
        const char* user;
        const char* password;
        const char* confirmation;
        std::optional<std::string> refusal;
    } cases[] = {
        {"", "abc", "abd", std::string(SignInTexts::EmptyUserName)},
        {"ab", "abc", "abd", std::string(SignInTexts::PasswordMismatch)},
        {"ab", "abcdef", "abcdef", SignInTexts::BadUserName(6, 25)},
        {"abcdef", "ab", "ab", SignInTexts::BadPassword(6, 25)},
        {"abcdef", "abcdef", "abcdef", std::string(SignInTexts::SameNameAndPassword)},
        {"abcdef", "abcdeg", "abcdeg", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.user) + "/" + c.password + "/" + c.confirmation);
        EXPECT_EQ(SignInChecks::Register(false, c.user, c.password, c.confirmation, bounds), c.refusal);
    }
    // The input is the accepted row from above, so the network alone causes the refusal.
    EXPECT_EQ(SignInChecks::Register(true, "abcdef", "abcdeg", "abcdeg", bounds), SignInTexts::NoNetwork);
}

TEST(SignInTextsTest, RefusalsByRequestAndCode) {
    // The same code can read differently for each request: 102 is Locked for a login, NameTaken
    // for a registration and has no text for a quick login. The row with 999 shows the fallbacks:
    // WrongCredentials, NameTaken and nullopt.
    const struct {
        std::int32_t err;
        std::string_view login;
        std::string_view registration;
        std::optional<std::string_view> quick;
    } cases[] = {
        {2, SignInTexts::Locked, SignInTexts::Locked, SignInTexts::Locked},
        {102, SignInTexts::Locked, SignInTexts::NameTaken, std::nullopt},
        {-10, SignInTexts::Locked, SignInTexts::Locked, SignInTexts::Locked},
        {404, SignInTexts::OtherDevice, SignInTexts::NameTaken, SignInTexts::OtherDevice},
        {-2, SignInTexts::OtherDevice, SignInTexts::NameTaken, SignInTexts::OtherDevice},
        {-15, SignInTexts::WrongCredentials, SignInTexts::FreeAccountsGone, std::nullopt},
        {-11, SignInTexts::WrongCredentials, SignInTexts::TooManyOnDevice, std::nullopt},
        {-12, SignInTexts::WrongCredentials, SignInTexts::NameTaken, std::nullopt},
        {-1, SignInTexts::WrongCredentials, SignInTexts::RefusedAccount, std::nullopt},
        {999, SignInTexts::WrongCredentials, SignInTexts::NameTaken, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        EXPECT_EQ(SignInTexts::LoginError(c.err), c.login);
        EXPECT_EQ(SignInTexts::RegisterError(c.err), c.registration);
        EXPECT_EQ(SignInTexts::QuickLoginError(c.err), c.quick);
    }
    // The amount goes in as ready text, so any grouping of digits is up to the caller.
    EXPECT_EQ(SignInTexts::DailyBonus("500"), "Bạn đã được cộng 500 Chip hàng ngày, chúc bạn chơi game vui vẻ");
}

} // namespace
} // namespace shell::lobby
