/*
 * Pulls the text and numbers out of semicolon-joined messages. Both parsers split the whole
 * message, check the number of parts before indexing, then convert the numeric ones; one bad
 * number rejects the message.
 */
#include "shell/popups/ConfirmMessage.hpp"

#include <charconv>
#include <vector>

namespace shell::popups {
namespace {

// Yields at least one part and keeps empty ones: "a;;b" gives "a", "" and "b". The parts are views
// into message.
std::vector<std::string_view> Split(std::string_view message) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t semicolon = message.find(';');
        parts.push_back(message.substr(0, semicolon));
        if (semicolon == std::string_view::npos) {
            return parts;
        }
        message.remove_prefix(semicolon + 1);
    }
}

std::optional<std::int32_t> Decimal(std::string_view part) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The end check refuses trailing characters, as in "5x"; from_chars itself takes no leading
    // space or plus sign.
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<DeleteAnnounceMessage> ParseDeleteAnnounce(std::string_view message) {
    const auto parts = Split(message);
    if (parts.size() < 3) {
        return std::nullopt;
    }
    const auto id = Decimal(parts[1]);
    const auto isAll = Decimal(parts[2]);
    if (!id || !isAll) {
        return std::nullopt;
    }
    return DeleteAnnounceMessage{.text = std::string(parts[0]), .id = *id, .isAll = *isAll};
}

std::optional<AcceptInviteMessage> ParseAcceptInvite(std::string_view message) {
    const auto parts = Split(message);
    if (parts.size() < 2) {
        return std::nullopt;
    }
    // Read from the back, so "Join?;x;3" gives room 3 and the middle part is ignored.
    const auto room = Decimal(parts.back());
    if (!room) {
        return std::nullopt;
    }
    return AcceptInviteMessage{.text = std::string(parts[0]), .roomIndex = *room};
}

} // namespace shell::popups
