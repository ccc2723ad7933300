/*
 * Turns a date text into a local date and time by walking a Cursor over it once, left to right.
 * ParseDateTime reads a first number, and the character after it decides whether ReadTime or
 * ReadDate goes on. The parts are then joined into seconds since 1970, shifted to the device's
 * zone when the text names one, and split back into calendar fields. An empty optional from a
 * helper ends the parse, so no partial result gets out. The current day and the zone offset come
 * from LocalTime, so a replaced source there changes the results here.
 */
#include "shell/session/DateTimeText.hpp"

#include "shell/session/LocalTime.hpp"

#include <chrono>
#include <cstdint>

namespace shell::session {
namespace {

constexpr std::size_t MaxTextLength = 64;
constexpr int SecondsPerDay = 86'400;
// The runtime refuses zone offsets beyond 14 hours.
constexpr int MaxZoneMinutes = 14 * 60;

[[nodiscard]] bool IsDigit(char c) { return c >= '0' && c <= '9'; }
[[nodiscard]] bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
[[nodiscard]] char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The digit count is kept beside the value because leading zeros carry meaning: as a year, "0023"
// is 23 while "23" is 2023.
struct Number {
    int value = 0;
    int digits = 0;
};

// Reads the text left to right; every read either consumes what it matched or nothing.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    [[nodiscard]] bool AtEnd() const { return position_ == text_.size(); }
    // The '\0' at the end matches no digit, sign or separator, so callers can compare the result
    // without testing for the end first.
    [[nodiscard]] char Peek() const { return AtEnd() ? '\0' : text_[position_]; }

    bool Accept(char c) {
        if (Peek() != c) {
            return false;
        }
        ++position_;
        return true;
    }
    // Only the character from the text is raised to upper case, so c must be passed as a capital
    // letter.
    bool AcceptIgnoringCase(char c) {
        if (AtEnd() || Upper(Peek()) != c) {
            return false;
        }
        ++position_;
        return true;
    }
    // True when at least one white-space character was skipped.
    bool SkipWhite() {
        const std::size_t start = position_;
        while (!AtEnd() && IsWhite(Peek())) {
            ++position_;
        }
        return position_ > start;
    }
    // A run of 1 to maxDigits digits; more digits than that fail the whole read.
    [[nodiscard]] std::optional<Number> ReadNumber(int maxDigits) {
        Number number;
        while (!AtEnd() && IsDigit(Peek())) {
            // Checked before the digit is added, so the value stays small: the largest limit
            // passed here is 7 digits, which fits an int.
            if (++number.digits > maxDigits) {
                return std::nullopt;
            }
            number.value = number.value * 10 + (Peek() - '0');
            ++position_;
        }
        return number.digits > 0 ? std::optional<Number>(number) : std::nullopt;
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

struct CivilDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::optional<int> zoneMinutes; // east of UTC
};

// Goes by the digits written, not by the value: "99" becomes 1999, but "099" stays year 99.
[[nodiscard]] int FourDigitYear(const Number& year) {
    if (year.digits > 2) {
        return year.value;
    }
    return year.value < 30 ? 2000 + year.value : 1900 + year.value;
}

// Days from 1970-01-01, negative before it: 1969-12-31 gives -1. ok() refuses days the calendar
// lacks, such as month 13 or February 30.
[[nodiscard]] std::optional<std::int64_t> DaysSinceEpoch(const CivilDate& date) {
    if (date.year < 1 || date.year > 9999) {
        return std::nullopt;
    }
    const std::chrono::year_month_day ymd{std::chrono::year{date.year},
                                          std::chrono::month{static_cast<unsigned>(date.month)},
                                          std::chrono::day{static_cast<unsigned>(date.day)}};
    if (!ymd.ok()) {
        return std::nullopt;
    }
    return std::chrono::sys_days{ymd}.time_since_epoch().count();
}

// Rounds toward minus infinity, where plain division rounds toward zero. One second before 1970 is
// -1 / 86400 = 0 in C++, but it belongs to day -1. The divisor must not be 0.
[[nodiscard]] std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

[[nodiscard]] CivilDate DateOfDay(std::int64_t daysSinceEpoch) {
    const std::chrono::year_month_day ymd{
        std::chrono::sys_days{std::chrono::days{static_cast<std::chrono::days::rep>(daysSinceEpoch)}}};
    return {.year = static_cast<int>(ymd.year()),
            .month = static_cast<int>(static_cast<unsigned>(ymd.month())),
            .day = static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

[[nodiscard]] CivilDate TodayOnDevice() {
    const std::int64_t now = FloorDiv(LocalTime::NowUnixMs(), 1000);
    // The offset is added before dividing by the day, since the local date can differ from the UTC
    // one: 18:00 UTC at +7 hours is already 01:00 of the next day.
    return DateOfDay(FloorDiv(now + LocalTime::UtcOffsetSeconds(now), SecondsPerDay));
}

// Year, month and day in the invariant culture's order: month/day/year, or year-month-day
// when the first number is written with 3 or 4 digits.
[[nodiscard]] std::optional<CivilDate> ReadDate(Cursor& cursor, const Number& first) {
    const char separator = cursor.Peek();
    if (separator != '/' && separator != '-' && separator != '.') {
        return std::nullopt;
    }
    cursor.Accept(separator);
    // The same separator must come again after the second number, so "12/25-2023" is refused.
    const auto second = cursor.ReadNumber(2);
    if (!second || !cursor.Accept(separator)) {
        return std::nullopt;
    }
    const bool yearFirst = first.digits > 2;
    // Whichever place is left for the year may take 4 digits; a day never takes more than 2.
    const auto third = cursor.ReadNumber(yearFirst ? 2 : 4);
    if (!third) {
        return std::nullopt;
    }
    if (yearFirst) {
        return CivilDate{.year = first.value, .month = second->value, .day = third->value};
    }
    return CivilDate{.year = FourDigitYear(*third), .month = first.value, .day = second->value};
}

// "Z", or a sign, hours and optional minutes with or without a colon.
[[nodiscard]] std::optional<int> ReadZone(Cursor& cursor) {
    if (cursor.AcceptIgnoringCase('Z')) {
        return 0;
    }
    // The sign is noted before Accept moves past it.
    const bool negative = cursor.Peek() == '-';
    if (!cursor.Accept('+') && !cursor.Accept('-')) {
        return std::nullopt;
    }
    // Up to 4 digits, so that "+0700" is read as the single number 700 and split below into 7 * 60
    // + 0 = 420 minutes. Three digits, as in "+700", are refused.
    const auto hours = cursor.ReadNumber(4);
    if (!hours) {
        return std::nullopt;
    }
    int minutes = 0;
    if (hours->digits > 2) {
        // "+0700"
        if (hours->digits != 4 || hours->value % 100 > 59) {
            return std::nullopt;
        }
        minutes = hours->value / 100 * 60 + hours->value % 100;
    } else {
        minutes = hours->value * 60;
        if (cursor.Accept(':')) {
            const auto rest = cursor.ReadNumber(2);
            if (!rest || rest->digits != 2 || rest->value > 59) {
                return std::nullopt;
            }
            minutes += rest->value;
        }
    }
    // Tested on the total, so "+14:00" (840) passes and "+14:30" (870) does not.
    if (minutes > MaxZoneMinutes) {
        return std::nullopt;
    }
    return negative ? -minutes : minutes;
}

// The time after its hour (already read): minutes, seconds, fraction, AM/PM and zone, then
// the end of the text.
[[nodiscard]] std::optional<TimeOfDay> ReadTime(Cursor& cursor, const Number& hour) {
    // The caller may have read up to 4 digits as the first number, so an hour such as "2023:" is
    // turned away here.
    if (hour.digits > 2 || !cursor.Accept(':')) {
        return std::nullopt;
    }
    TimeOfDay time;
    time.hour = hour.value;
    const auto minute = cursor.ReadNumber(2);
    if (!minute) {
        return std::nullopt;
    }
    time.minute = minute->value;
    if (cursor.Accept(':')) {
        const auto second = cursor.ReadNumber(2);
        if (!second) {
            return std::nullopt;
        }
        time.second = second->value;
        // Fractions of a second do not reach any text written from the date.
        if (cursor.Accept('.') && !cursor.ReadNumber(7)) {
            return std::nullopt;
        }
    }
    cursor.SkipWhite();
    const bool am = cursor.AcceptIgnoringCase('A');
    const bool pm = !am && cursor.AcceptIgnoringCase('P');
    if ((am || pm) && !cursor.AcceptIgnoringCase('M')) {
        return std::nullopt;
    }
    if (am || pm) {
        if (time.hour > 12) {
            return std::nullopt;
        }
        // On the 12-hour clock 12 stands for 0: 12 AM becomes 0, 12 PM becomes 12 and 3 PM becomes
        // 15.
        time.hour = time.hour % 12 + (pm ? 12 : 0);
    }
    cursor.SkipWhite();
    // Whatever is still unread after AM/PM and white space has to be a zone.
    if (!cursor.AtEnd()) {
        time.zoneMinutes = ReadZone(cursor);
        if (!time.zoneMinutes) {
            return std::nullopt;
        }
        cursor.SkipWhite();
    }
    // The hour is checked after the AM/PM step, on its 24-hour value; "24:00" and a second of 60
    // are refused.
    if (!cursor.AtEnd() || time.hour > 23 || time.minute > 59 || time.second > 59) {
        return std::nullopt;
    }
    return time;
}

} // namespace

std::optional<LocalDateTime> ParseDateTime(std::string_view text) {
    if (text.size() > MaxTextLength) {
        return std::nullopt;
    }
    Cursor cursor(text);
    cursor.SkipWhite();
    // This number may turn out to be a year, a month or an hour, hence the 4 digits; the readers
    // it is handed to check its length.
    const auto first = cursor.ReadNumber(4);
    if (!first) {
        return std::nullopt;
    }
    CivilDate date;
    TimeOfDay time;
    if (cursor.Peek() == ':') {
        const auto timeAlone = ReadTime(cursor, *first);
        if (!timeAlone) {
            return std::nullopt;
        }
        date = TodayOnDevice();
        time = *timeAlone;
    } else {
        const auto readDate = ReadDate(cursor, *first);
        if (!readDate) {
            return std::nullopt;
        }
        date = *readDate;
        const bool white = cursor.SkipWhite();
        // "T" counts only directly after the date. With white space before it, the "T" stays
        // unread and the hour below fails.
        const bool isoSeparator = !white && cursor.AcceptIgnoringCase('T');
        // Trailing white space alone leaves a date at midnight. A "T" obliges a time to follow, so
        // "2023-12-25T" is refused even though the text has ended.
        if (!cursor.AtEnd() || isoSeparator) {
            const auto hour = white || isoSeparator ? cursor.ReadNumber(2) : std::nullopt;
            const auto readTime = hour ? ReadTime(cursor, *hour) : std::nullopt;
            if (!readTime) {
                return std::nullopt;
            }
            time = *readTime;
        }
    }

    // ReadDate checks only the form of the numbers; whether the day exists is settled here.
    const auto days = DaysSinceEpoch(date);
    if (!days) {
        return std::nullopt;
    }
    std::int64_t seconds = *days * SecondsPerDay + time.hour * 3600 + time.minute * 60 + time.second;
    if (time.zoneMinutes) {
        // Zone minutes count east of UTC, so they are subtracted to reach UTC: 20:00+07:00 is
        // 13:00 UTC. The device's offset is then asked for that very instant, because it can
        // change over the year with daylight saving.
        const std::int64_t utc = seconds - *time.zoneMinutes * std::int64_t{60};
        seconds = utc + LocalTime::UtcOffsetSeconds(utc);
    }
    // The zone shift can cross midnight either way, so the date is worked out again from the
    // seconds. 20:00Z on the 25th, at +7 hours, is 03:00 on the 26th.
    const std::int64_t day = FloorDiv(seconds, SecondsPerDay);
    const std::int64_t secondOfDay = seconds - day * SecondsPerDay;
    const CivilDate local = DateOfDay(day);
    // The shift can also leave the year range: 9999-12-31T23:00Z at +7 hours falls in year 10000.
    if (local.year < 1 || local.year > 9999) {
        return std::nullopt;
    }
    return LocalDateTime{.year = local.year,
                         .month = local.month,
                         .day = local.day,
                         .hour = static_cast<int>(secondOfDay / 3600),
                         .minute = static_cast<int>(secondOfDay % 3600 / 60),
                         .second = static_cast<int>(secondOfDay % 60)};
}

} // namespace shell::session
