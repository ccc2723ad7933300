#pragma once

#include <string_view>

namespace table {

// What a chat line of the table ("msg" of "OnChat") asks the table to draw. Lines come from
// other players and are hostile: every number is read whole and checked against the lists
// the table has, and a line that is not exactly a quick message is plain text.
struct ChatMessage {
    static constexpr std::string_view EmoticonPrefix = "[emoticon]_";
    static constexpr std::string_view GiftPrefix = "[gift]_";

    enum class Kind {
        // The line as it is, in a bubble at the sender's seat.
        Plain,
        // Quick message `index`: its picture and its text in the bubble.
        Emoticon,
        // Gift `index` flies from server seat `from` to server seat `to`; no bubble.
        Gift,
        // A line holding the gift marker that is no gift this table draws: nothing shows.
        Refused
    };

    Kind kind = Kind::Plain;
    int index = 0;
    int from = 0;
    int to = 0;

    // The line of a sender at server seat senderSeat, for a table with `emoticons` quick
    // messages and `gifts` kinds of gift. A gift is drawn only from the sender's own seat to
    // a seat 0..3; any other line holding the gift marker is Refused.
    [[nodiscard]] static ChatMessage Read(std::string_view line, int senderSeat, int emoticons, int gifts);
};

} // namespace table
