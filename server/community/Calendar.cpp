/*
 * Turns Unix milliseconds into day numbers and derives weeks, months and date texts from those.
 * DayOf is the one place that adds the zone offset; the static methods that take a day expect a
 * number it has already shifted, while UtcTimeText works on the raw milliseconds. The offset is
 * fixed at construction, so daylight saving changes are not followed.
 */
#include "server/community/Calendar.hpp"

#include <chrono>
#include <cstdio>

namespace server::community {
namespace {

using std::chrono::days;
using std::chrono::milliseconds;
using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr std::int64_t MsPerMinute = 60'000;
// 1970-01-01 was a Thursday: three days after a Monday.
constexpr std::int64_t DaysAfterMonday = 3;

[[nodiscard]] year_month_day DateOf(std::int64_t day) { return year_month_day{sys_days{days{day}}}; }

// C++ division rounds towards zero, which would merge the last day before 1970 into day 0. For -1
// over 86400000 the quotient is 0 with a remainder of -1, the signs differ, and the result is -1.
// The divisor must not be 0.
[[nodiscard]] std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

} // namespace

// The minutes are widened before the product, so it is computed in 64 bits: 420 minutes give
// 25200000 ms.
Calendar::Calendar(Clock nowMs, std::int32_t utcOffsetMinutes)
    : nowMs_(std::move(nowMs)), offsetMs_(static_cast<std::int64_t>(utcOffsetMinutes) * MsPerMinute) {}

std::int64_t Calendar::NowMs() const {
    if (nowMs_) {
        return nowMs_();
    }
    return std::chrono::duration_cast<milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t Calendar::DayOf(std::int64_t ms) const {
    // The offset goes in before the division so that the day turns at local midnight: at 420
    // minutes, 61200000 ms (17:00 UTC) becomes 86400000, which is day 1.
    return FloorDiv(ms + offsetMs_, std::chrono::duration_cast<milliseconds>(days{1}).count());
}

// Day 3, a Sunday, gives 6 / 7 = 0, and day 4, the Monday after, gives week 1.
std::int64_t Calendar::WeekOf(std::int64_t day) { return FloorDiv(day + DaysAfterMonday, 7); }

// Neighbouring months differ by 1 across a new year too: December 2023 is 24287, January 2024 is
// 24288.
std::int64_t Calendar::MonthOf(std::int64_t day) {
    const year_month_day date = DateOf(day);
    return static_cast<std::int64_t>(static_cast<int>(date.year())) * 12 +
           static_cast<std::int64_t>(static_cast<unsigned>(date.month())) - 1;
}

std::int32_t Calendar::DayOfMonth(std::int64_t day) {
    return static_cast<std::int32_t>(static_cast<unsigned>(DateOf(day).day()));
}

std::int32_t Calendar::DaysInMonth(std::int64_t day) {
    const year_month_day date = DateOf(day);
    // The chrono type knows leap years: 29 for February 2024, 28 for February 2023.
    const std::chrono::year_month_day_last last{date.year(), std::chrono::month_day_last{date.month()}};
    return static_cast<std::int32_t>(static_cast<unsigned>(last.day()));
}

std::string Calendar::DateText(std::int64_t ms) const {
    const year_month_day date = DateOf(DayOf(ms));
    char text[16];
    std::snprintf(text, sizeof text, "%02u-%02u-%04d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
    return text;
}

std::string Calendar::UtcTimeText(std::int64_t ms) {
    const std::int64_t msPerDay = std::chrono::duration_cast<milliseconds>(days{1}).count();
    const std::int64_t day = FloorDiv(ms, msPerDay);
    // Because day was rounded down, the remainder is never negative: -1 ms is day -1 and second
    // 86399, so 23:59:59. Fractions of a second are dropped.
    const std::int64_t secondOfDay = (ms - day * msPerDay) / 1000;
    const year_month_day date = DateOf(day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay / 60 % 60),
                  static_cast<int>(secondOfDay % 60));
    return text;
}

} // namespace server::community
