// Numbered route texts and their reading back.
#include "messaging/RouteUtils.hpp"

#include <gtest/gtest.h>

namespace RozIz::client {
namespace {

// Checks that a route number is written as "rs" plus its decimal digits, and that a text is read
// back by dropping two characters and parsing the rest.
TEST(RouteUtilsTest, RouteTextsAreRsFollowedByTheNumber) {
    EXPECT_EQ(RouteUtils::ToIntStr(Routes::ListRoom), "rs103");
    EXPECT_EQ(RouteUtils::ToIntStr(Routes::ListRoom), RouteUtils::ToIntStr(Routes::ListRoom));
    EXPECT_EQ(RouteUtils::ToIntStr(Routes::JoinRoom), "rs102");
    EXPECT_EQ(RouteUtils::ToIntStr(Routes::None), "rs-1");
}

TEST(RouteUtilsTest, ReadingBackSkipsTheFirstTwoCharactersUnchecked) {
    const struct {
        std::string_view text;
        std::int32_t id;
    } cases[] = {
        {"rs103", 103}, {"ab103", 103}, {"rs", -1},    {"", -1},      {"rsabc", -1},         {"rs 7 ", 7},
        {"rs-5", -5},   {"rs+5", 5},    {"rs+-5", -1}, {"rs1.5", -1}, {"rs99999999999", -1},
    };
    // An unreadable text gives -1, the same number that Routes::None carries, so a caller cannot
    // tell the two apart.
    for (const auto& c : cases) {
        EXPECT_EQ(RouteUtils::FromIntStr(c.text), c.id) << c.text;
    }
}

TEST(RouteUtilsTest, ANonCanonicalTextNeverBecomesTheTextSentForItsNumber) {
    // The prefix is lost on reading: "zz117" gives 117, which is written again as "rs117".
    EXPECT_EQ(RouteUtils::FromIntStr("zz117"), 117);
    EXPECT_EQ(RouteUtils::ToIntStr(Routes::GameChat), "rs117");
    EXPECT_EQ(RouteUtils::FromIntStr("rs117"), 117);
}

} // namespace
} // namespace RozIz::client
