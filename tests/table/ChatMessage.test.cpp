// What a chat line asks the table to draw: quick messages by number, gifts only from their
// sender's own seat to a seat of the table, everything else as the text it is.
#include "table/ChatMessage.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using table::ChatMessage;
using Kind = ChatMessage::Kind;

struct Line {
    std::string text;
    int sender;
    Kind kind;
    int index = 0;
    int from = 0;
    int to = 0;
};

TEST(ChatMessage, EachLineIsAQuickMessageAGiftPlainTextOrNothing) {
    const std::vector<Line> lines{
        {"[emoticon]_2", 0, Kind::Emoticon, 2},
        {"[emoticon]_0", 3, Kind::Emoticon, 0},
        // The number ends at the next "_".
        {"[emoticon]_3_x", 1, Kind::Emoticon, 3},
        // Beyond the four quick messages, or not a whole number: the line as it is.
        {"[emoticon]_7", 0, Kind::Plain},
        {"[emoticon]_-1", 0, Kind::Plain},
        {"[emoticon]_2x", 0, Kind::Plain},
        {"[emoticon]_", 0, Kind::Plain},
        {"[emoticon]_99999999999999999999", 0, Kind::Plain},
        {"xin chào", 2, Kind::Plain},
        {"<color=red>Bắn đi</color>", 2, Kind::Plain},
        {"", 0, Kind::Plain},
        {"1;3;[gift]_0", 1, Kind::Gift, 0, 1, 3},
        {"2;2;[gift]_2", 2, Kind::Gift, 2, 2, 2},
        // A gift "from" a seat that is not the sender's, to a seat off the table, of a kind the
        // table has not, or not whole: nothing is drawn.
        {"1;3;[gift]_0", 0, Kind::Refused},
        {"0;9;[gift]_0", 0, Kind::Refused},
        {"0;-1;[gift]_0", 0, Kind::Refused},
        {"0;1;[gift]_3", 0, Kind::Refused},
        {"0;1;[gift]_", 0, Kind::Refused},
        {"0;1;[gift]_1;", 0, Kind::Refused},
        {"0;1;x[gift]_1", 0, Kind::Refused},
        {"0;1", 0, Kind::Plain},
        {"[gift]_1", 0, Kind::Refused},
        {" 0;1;[gift]_1", 0, Kind::Refused},
        {"hello [gift]_ world", 0, Kind::Refused},
        {"0;1;[gift]_1 [emoticon]_1", 0, Kind::Refused},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE("\"" + line.text + "\" from seat " + std::to_string(line.sender));
        const ChatMessage read = ChatMessage::Read(line.text, line.sender, 4, 3);
        EXPECT_EQ(read.kind, line.kind);
        if (read.kind == Kind::Emoticon || read.kind == Kind::Gift) {
            EXPECT_EQ(read.index, line.index);
        }
        if (read.kind == Kind::Gift) {
            EXPECT_EQ(read.from, line.from);
            EXPECT_EQ(read.to, line.to);
        }
    }
}

TEST(ChatMessage, ATableWithoutPicturesOrGiftsDrawsNeither) {
    EXPECT_EQ(ChatMessage::Read("[emoticon]_0", 0, 0, 3).kind, Kind::Plain);
    EXPECT_EQ(ChatMessage::Read("0;1;[gift]_0", 0, 4, 0).kind, Kind::Refused);
}

} // namespace
