/*
 * Picks ports by room type, tests a snapshot's age and builds the ping line, whose rate goes
 * through FloatText.
 */
#include "table/SessionRules.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace table {

using RozIz::client::RoomType;

// In a duel with best 5 and portSolo 9, the comparison sees 0 and the move goes to 9.
int ComparedPort(RoomType room, int best) { return room == RoomType::Solo ? 0 : best; }

int PortToMoveTo(RoomType room, int best, int portSolo) { return room == RoomType::Solo ? portSolo : best; }

bool RefusesSnapshot(float ageSeconds) { return std::fabs(ageSeconds) > MaxSnapshotAgeSeconds; }

std::string PingStatus(std::int64_t delayMs, std::int64_t offsetMs, int port, float framesPerSecond) {
    return std::to_string(delayMs) + " " + std::to_string(offsetMs) + " " + std::to_string(port) + " " +
           FloatText(framesPerSecond);
}

std::string FloatText(float value) {
    // Handled first, because to_chars would write "nan" and "inf" instead.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "∞" : "-∞";
    }
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    return {text.data(), written.ptr};
}

} // namespace table
