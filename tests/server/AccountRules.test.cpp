// The text rules the store applies before anything is stored.
#include "server/accounts/AccountRules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace server::accounts {
namespace {

// Checks the text predicates of AccountRules against tables of sample strings. A table row holds a
// text, the expected verdict and a short reason, and one helper runs the predicate over the rows
// and reports mismatches. The predicates are called directly on their text, so no store or
// database is involved and the rows may stand in any order.
struct RuleCase {
    std::string text;
    bool accepted;
    const char* why;
};

// Takes the rule as a plain function pointer, so a static member fits but a capturing lambda does
// not. The text reaches it as a string_view made from a std::string, which carries its length and
// so keeps an embedded NUL.
void ExpectRule(bool (*rule)(std::string_view), const std::vector<RuleCase>& cases) {
    for (const auto& c : cases) {
        // Adds the reason to a failure in this pass, since some texts hold bytes that do not
        // print.
        SCOPED_TRACE(c.why);
        EXPECT_EQ(rule(c.text), c.accepted) << '"' << c.text << '"';
    }
}

// A two-byte last letter passes because it counts as one character; counted in bytes, its first
// byte would fall inside, where only ASCII is accepted. The emoji fails for the matching reason:
// it makes two UTF-16 units, and the first of them lands inside.
TEST(AccountRulesTest, AccountTextFollowsTheLoginFormPattern) {
    // The NUL row passes its length of 6 explicitly. Built from the literal alone, the string
    // would end at "abcde" and be refused for its five characters, which would prove nothing about
    // NUL.
    ExpectRule(AccountRules::IsAccountText,
               {
                   {"abcde", false, "five characters are too few"},
                   {"abcdef", true, "six characters"},
                   {"abcdefghijklmnopqrstuvwxyz", true, "twenty-six characters"},
                   {"abcdefghijklmnopqrstuvwxyz1", false, "twenty-seven characters"},
                   {"abcdef.", false, "a trailing dot"},
                   {"abcde-", false, "a trailing hyphen"},
                   {"abcde@", true, "the last character may be anything but a dot or hyphen"},
                   {"abcde ", true, "even a space"},
                   {"abcd ef", false, "a space before the last character"},
                   {"a.b_c-d", true, "dots, underscores and hyphens inside"},
                   {".....x", true, "only punctuation before the last"},
                   {"abcde\xC3\xA9", true, "a Vietnamese last letter is one character"},
                   {"abcd\xC3\xA9x", false, "a non-ASCII letter inside"},
                   {"abcde\xF0\x9F\x98\x80", false, "a character outside the BMP is two units to the client"},
                   {"abcde\xC3", false, "a truncated UTF-8 sequence"},
                   {"abcde\xE0\x80\xA9", false, "an overlong encoding"},
                   {"abcde\n", false, "a control character last is refused by the server"},
                   {std::string("abcde\0", 6), false, "NUL last"},
                   {"", false, "empty"},
               });
}

TEST(AccountRulesTest, ProfileTexts) {
    // The Vietnamese row splits its literal because a hex escape swallows the hex digits after it:
    // \x85 followed directly by 12 would be read as one oversized value.
    ExpectRule(AccountRules::IsNickname, {
                                             {"abc123", true, "six letters and digits"},
                                             {"abc12", false, "five"},
                                             {"abcdefghij0123456789", true, "twenty"},
                                             {"abcdefghij0123456789x", false, "twenty-one"},
                                             {"abc_123", false, "underscore"},
                                             {"abc\xE1\xBB\x85"
                                              "12",
                                              false, "a Vietnamese letter"},
                                             {"abc 123", false, "a space"},
                                         });
    // The rule judges the text, not its numeric value: "01" is refused although it would parse to
    // the valid 1.
    ExpectRule(AccountRules::IsBuiltInAvatar, {
                                                  {"0", true, "first"},
                                                  {"7", true, "last"},
                                                  {"8", false, "past the last"},
                                                  {"", false, "empty"},
                                                  {"01", false, "two digits"},
                                                  {"-1", false, "negative"},
                                              });
    // The row with a space is the accepted number with one character put in.
    ExpectRule(AccountRules::IsPhoneNumber, {
                                                {"0912345678", true, "ten digits"},
                                                {"1234567", false, "seven"},
                                                {"+84912345678", false, "a sign"},
                                                {"0912 345678", false, "a space"},
                                            });
    // Both length rows are built from MaxDeviceIdBytes, so they follow the constant when it
    // changes.
    ExpectRule(AccountRules::IsDeviceId, {
                                             {"a1b2-c3d4", true, "an id"},
                                             {"", false, "empty"},
                                             {std::string(AccountRules::MaxDeviceIdBytes, 'x'), true, "the longest"},
                                             {std::string(AccountRules::MaxDeviceIdBytes + 1, 'x'), false, "too long"},
                                             {"dev\x01"
                                              "ice",
                                              false, "a control character"},
                                         });
}

} // namespace
} // namespace server::accounts
