/*
 * Checks how the messages of two confirm types are split at semicolons into a text and its
 * numbers. Both parsers return nullopt as soon as a part they need is missing or is not a plain
 * decimal int.
 */
#include "shell/popups/ConfirmMessage.hpp"

#include <gtest/gtest.h>

namespace shell::popups {
namespace {

TEST(ConfirmMessage, ADeleteMessageCarriesTheQuestionTheIdAndTheIsAllFlag) {
    struct Case {
        std::string message;
        std::optional<DeleteAnnounceMessage> expected;
    };
    // The question may be empty, the id may be negative, and a fourth field is ignored. Numbers
    // are read strictly: a blank, a plus sign, a trailing letter or a hex prefix rejects the
    // message, and 2147483648, one above the largest 32-bit int, is rejected instead of wrapping
    // round.
    const std::vector<Case> cases{
        {"Bạn có muốn xóa thông báo này không?;12;1",
         DeleteAnnounceMessage{"Bạn có muốn xóa thông báo này không?", 12, 1}},
        {";7;0", DeleteAnnounceMessage{"", 7, 0}},
        {"Xóa?;-3;0;thừa", DeleteAnnounceMessage{"Xóa?", -3, 0}},
        {"Xóa?;2147483647;1", DeleteAnnounceMessage{"Xóa?", 2147483647, 1}},
        {"Xóa?;12", std::nullopt},
        {"Xóa?", std::nullopt},
        {"", std::nullopt},
        {"Xóa?;;1", std::nullopt},
        {"Xóa?;12;", std::nullopt},
        {"Xóa?; 12;1", std::nullopt},
        {"Xóa?;12a;1", std::nullopt},
        {"Xóa?;+12;1", std::nullopt},
        {"Xóa?;2147483648;1", std::nullopt},
        {"Xóa?;0x10;1", std::nullopt},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.message);
        const auto parsed = ParseDeleteAnnounce(item.message);
        // Stops the test on a mismatch, because the fields of both sides are read below.
        ASSERT_EQ(parsed.has_value(), item.expected.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->text, item.expected->text);
            EXPECT_EQ(parsed->id, item.expected->id);
            EXPECT_EQ(parsed->isAll, item.expected->isAll);
        }
    }
}

TEST(ConfirmMessage, AnInviteMessageCarriesItsTextAndTheRoomIndexLast) {
    struct Case {
        std::string message;
        std::optional<AcceptInviteMessage> expected;
    };
    // The text is the first field and the index the last, so "từ Cá Mập" in the middle is skipped.
    // In "Lời mời;3;ba" the last field is no number, and the 3 before it is not used in its place.
    const std::vector<Case> cases{
        {"Bạn được mời thách đấu;2", AcceptInviteMessage{"Bạn được mời thách đấu", 2}},
        {"Lời mời;từ Cá Mập;3", AcceptInviteMessage{"Lời mời", 3}},
        {"Lời mời", std::nullopt},
        {"Lời mời;", std::nullopt},
        {"Lời mời;3;ba", std::nullopt},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.message);
        const auto parsed = ParseAcceptInvite(item.message);
        ASSERT_EQ(parsed.has_value(), item.expected.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->text, item.expected->text);
            EXPECT_EQ(parsed->roomIndex, item.expected->roomIndex);
        }
    }
}

} // namespace
} // namespace shell::popups
