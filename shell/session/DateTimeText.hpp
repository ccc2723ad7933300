#pragma once

#include <optional>
#include <string_view>

namespace shell::session {

// A calendar date and a time of day on the device's clock.
struct LocalDateTime {
    int year = 1; // 1 to 9999
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// Reads a date text the way the runtime reads one in the invariant culture, in the forms a
// server writes (white space around it is allowed):
//   month/day/year with "/", "-" or "." between ("12/25/2023"), or year-month-day when the
//   first number has 3 or 4 digits ("2023-12-25"); a year of 1 or 2 digits is 2000 to 2029
//   below 30, else 1930 to 1999;
//   then, after white space or "T", an optional time H:mm[:ss[.f to fffffff]] with an
//   optional AM/PM (any letter case, hours 0 to 12) and an optional zone ("Z", "+07:00",
//   "+0700", "+07", up to 14 hours);
//   or a time alone, which falls on today's date on the device's clock (LocalTime).
// A date alone is at midnight. A text with a zone is moved to the device's zone (LocalTime);
// without one it is taken as local time. Empty when the text is none of these, names a day
// or time that does not exist, or is longer than 64 characters.
[[nodiscard]] std::optional<LocalDateTime> ParseDateTime(std::string_view text);

} // namespace shell::session
