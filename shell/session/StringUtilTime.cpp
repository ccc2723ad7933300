#include "shell/session/StringUtil.hpp"

#include "shell/session/DateTimeText.hpp"

namespace RozIz::client {
namespace {

constexpr std::int64_t SecondsPerDay = 86'400;

// The number with leading zeros up to `width` digits.
[[nodiscard]] std::string Padded(std::int64_t value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    return digits;
}

} // namespace

std::string StringUtil::FormatDateTime(std::string_view date) {
    const auto parsed = shell::session::ParseDateTime(date);
    if (!parsed) {
        return std::string(date);
    }
    return Padded(parsed->day, 2) + "-" + Padded(parsed->month, 2) + "-" + Padded(parsed->year, 4) + " " +
           Padded(parsed->hour, 2) + ":" + Padded(parsed->minute, 2);
}

std::string StringUtil::FormatDateTimeDHMS(std::int64_t seconds) {
    // Truncating division gives every part the sign of the span, as the runtime's span parts.
    return std::to_string(seconds / SecondsPerDay) + " ngày " + std::to_string(seconds % SecondsPerDay / 3600) +
           "h:" + std::to_string(seconds % 3600 / 60) + ":" + std::to_string(seconds % 60);
}

std::string StringUtil::FormatDateTimeS(int s) {
    if (s <= 0) {
        return "0";
    }
    return Padded(s % 60, 2);
}

std::string StringUtil::FormatDateTimeMS(int s) {
    if (s <= 0) {
        return "00:00";
    }
    return Padded(s / 60, 2) + ":" + Padded(s % 60, 2);
}

std::string StringUtil::FormatDateTimeHMS(std::int64_t seconds) {
    // The magnitude as unsigned, so the most negative span has one too.
    const std::uint64_t magnitude =
        seconds < 0 ? 0 - static_cast<std::uint64_t>(seconds) : static_cast<std::uint64_t>(seconds);
    constexpr std::uint64_t Day = SecondsPerDay;
    std::string out = seconds < 0 ? "-" : "";
    if (magnitude >= Day) {
        out += std::to_string(magnitude / Day) + ".";
    }
    const auto secondOfDay = static_cast<std::int64_t>(magnitude % Day);
    return out + Padded(secondOfDay / 3600, 2) + ":" + Padded(secondOfDay % 3600 / 60, 2) + ":" +
           Padded(secondOfDay % 60, 2);
}

} // namespace RozIz::client
