#include "table/ChatMessage.hpp"

#include "table/SeatMapping.hpp"

#include <charconv>
#include <optional>

namespace table {
namespace {

// A whole decimal number in 0..limit-1, nothing else in the text.
[[nodiscard]] std::optional<int> IndexBelow(std::string_view digits, int limit) {
    int value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || error != std::errc{} || stop != end || value < 0 || value >= limit) {
        return std::nullopt;
    }
    return value;
}

// The text between the first and the second "_" of the line (or its end).
[[nodiscard]] std::string_view EmoticonNumber(std::string_view line) {
    const auto first = line.find('_');
    const std::string_view rest = line.substr(first + 1);
    return rest.substr(0, rest.find('_'));
}

[[nodiscard]] ChatMessage ReadGift(std::string_view line, int senderSeat, int gifts) {
    const ChatMessage refused{.kind = ChatMessage::Kind::Refused};
    const auto firstCut = line.find(';');
    if (firstCut == std::string_view::npos) {
        return refused;
    }
    const auto secondCut = line.find(';', firstCut + 1);
    if (secondCut == std::string_view::npos) {
        return refused;
    }
    const std::string_view gift = line.substr(secondCut + 1);
    if (!gift.starts_with(ChatMessage::GiftPrefix)) {
        return refused;
    }
    const auto from = IndexBelow(line.substr(0, firstCut), SeatMapping::Seats);
    const auto to = IndexBelow(line.substr(firstCut + 1, secondCut - firstCut - 1), SeatMapping::Seats);
    const auto kind = IndexBelow(gift.substr(ChatMessage::GiftPrefix.size()), gifts);
    // Every client draws the gift it gets, so one thrown "from" another seat is a forgery.
    if (!from || !to || !kind || *from != senderSeat) {
        return refused;
    }
    return {.kind = ChatMessage::Kind::Gift, .index = *kind, .from = *from, .to = *to};
}

} // namespace

ChatMessage ChatMessage::Read(std::string_view line, int senderSeat, int emoticons, int gifts) {
    if (line.find(GiftPrefix) != std::string_view::npos) {
        return ReadGift(line, senderSeat, gifts);
    }
    if (line.find(EmoticonPrefix) != std::string_view::npos) {
        if (const auto index = IndexBelow(EmoticonNumber(line), emoticons)) {
            return {.kind = Kind::Emoticon, .index = *index};
        }
    }
    return {.kind = Kind::Plain};
}

} // namespace table
