#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace RozIz::client {

// Amounts, count-downs and dates as the screens show them, in the invariant culture: ","
// groups thousands, "." marks decimals. Pure functions, apart from the device's clock and
// zone that FormatDateTime reads (shell::session::LocalTime).
class StringUtil {
public:
    StringUtil() = delete;

    // The whole number with group separators: 1234567 gives "1,234,567".
    [[nodiscard]] static std::string FormatNumber(std::int64_t balance);
    // The same after rounding to a whole number, read at a float's precision (7 digits).
    [[nodiscard]] static std::string FormatNumber(float balance);
    // With K, M or B from a thousand, a million, a billion up, grouped, at most `fixed`
    // decimals (trailing zeros dropped, halves away from zero): 1234567 and 2 give "1.23M".
    // Negative amounts are never abbreviated.
    [[nodiscard]] static std::string abbreviateNumber(double numb, int fixed);

    // A date text from the server (see shell::session::ParseDateTime for the forms read)
    // written as "dd-MM-yyyy HH:mm": "12/25/2023 3:04:05 PM" gives "25-12-2023 15:04". A
    // text that does not read as a date comes back unchanged.
    [[nodiscard]] static std::string FormatDateTime(std::string_view date);
    // Days " ngày " hours "h:" minutes ":" seconds, each a plain number; a negative span
    // gives every part with its sign: 90061 gives "1 ngày 1h:1:1".
    [[nodiscard]] static std::string FormatDateTimeDHMS(std::int64_t seconds);
    // The seconds within the minute as two digits ("05"); "0" when s is 0 or less.
    [[nodiscard]] static std::string FormatDateTimeS(int s);
    // Minutes (not wrapped at 60) ":" seconds, each at least two digits: 3725 gives "62:05";
    // "00:00" when s is 0 or less.
    [[nodiscard]] static std::string FormatDateTimeMS(int s);
    // A time span's standard text "[-][d.]hh:mm:ss": 90061 gives "1.01:01:01", -61 gives
    // "-00:01:01".
    [[nodiscard]] static std::string FormatDateTimeHMS(std::int64_t seconds);
};

} // namespace RozIz::client
