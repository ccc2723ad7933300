/*
 * Writes numbers with grouped thousands and a culture's marks, working on decimal digit strings.
 * Integers go straight from std::to_string to GroupThousands. Floating values pass through
 * SignificantDigits, then RoundToDecimals, and are laid out by place value before grouping; the
 * order matters, because rounding works on the already shortened digits.
 */
#include "shell/session/NumberFormat.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace shell::session {
namespace {

// Digits with the separator between the thousands: "1234567" gives "1,234,567".
[[nodiscard]] std::string GroupThousands(std::string_view digits, char separator) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // True when the digits left, this one included, make whole groups: in "1234567" a
        // separator goes before the 2 (6 left) and the 5 (3 left).
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += separator;
        }
        out += digits[i];
    }
    return out;
}

// The significant digits of |value| and the power of ten of the first one.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

// Scientific notation yields both parts at once: 1234.5 with 7 digits is written "1.234500e+03",
// giving "1234500" and exponent 3. The sign is dropped, so the caller has to restore it.
[[nodiscard]] DecimalDigits SignificantDigits(double value, int significant) {
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(value),
                                       std::chars_format::scientific, significant - 1);
    const std::string_view text(buffer.data(), written.ptr);
    const std::size_t e = text.find('e');
    DecimalDigits out;
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            out.digits += c;
        }
    }
    // std::from_chars accepts a minus but no leading plus, so the plus is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), out.exponent);
    return out;
}

// Keeps the digits down to 10^-decimals, rounding half away from zero on the digits (the
// runtime rounds the cut digit string, not the binary value).
void RoundToDecimals(DecimalDigits& number, int decimals) {
    std::string& digits = number.digits;
    // How many leading digits survive: 1234.567 to 2 decimals has exponent 3, so 3 + 1 + 2 = 6
    // digits stay and the seventh, 7, rounds them up to 1234.57.
    const int keep = number.exponent + 1 + decimals;
    // The first digit lies beyond the place that decides rounding, so the result is zero: 0.001 to
    // 1 decimal gives keep = -1.
    if (keep < 0) {
        digits.assign(1, '0');
        number.exponent = 0;
        return;
    }
    if (keep >= static_cast<int>(digits.size())) {
        return;
    }
    const bool roundUp = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (roundUp) {
        int i = keep - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
            digits[static_cast<std::size_t>(i--)] = '0';
        }
        // The carry ran past the first digit: 9.99 to 1 decimal goes from "99" to "00" to "100"
        // with exponent 1. With keep = 0, 0.06 becomes "1" at exponent -1, which is 0.1.
        if (i < 0) {
            digits.insert(0, 1, '1');
            ++number.exponent;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    if (digits.empty()) {
        digits.assign(1, '0');
        number.exponent = 0;
    }
}

} // namespace

std::string FormatGroupedInteger(std::int64_t value, const NumberCulture& culture, int decimals) {
    const std::string digits = std::to_string(value);
    const std::size_t sign = value < 0 ? 1 : 0;
    // The sign stays out of the grouping, or "-123" would become "-,123". Taking it off the text
    // avoids negating the value, which would overflow for the smallest 64-bit integer.
    std::string out =
        digits.substr(0, sign) + GroupThousands(std::string_view(digits).substr(sign), culture.groupSeparator);
    if (decimals > 0) {
        out += culture.decimalSeparator;
        out.append(static_cast<std::size_t>(std::min(decimals, 15)), '0');
    }
    return out;
}

std::string FormatGroupedFloat(double value, FloatDigits digits, Decimals decimals, const NumberCulture& culture) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    }
    const int maximum = std::clamp(decimals.maximum, 0, 15);
    // Clamped after the maximum, which is its upper bound.
    const int minimum = std::clamp(decimals.minimum, 0, maximum);
    DecimalDigits number = SignificantDigits(value, static_cast<int>(digits));
    RoundToDecimals(number, maximum);

    // Split into the whole part and the fraction; number.digits[0] stands for 10^exponent.
    std::string whole;
    std::string fraction;
    // Walks the places from the highest down to the last decimal and fills those without a digit
    // with '0'. For 0.05 the exponent is -2, so places 0 and -1 give '0' and place -2 gives the 5.
    for (int position = std::max(number.exponent, 0); position >= -maximum; --position) {
        const int index = number.exponent - position;
        const char digit = index >= 0 && index < static_cast<int>(number.digits.size())
                               ? number.digits[static_cast<std::size_t>(index)]
                               : '0';
        (position >= 0 ? whole : fraction) += digit;
    }
    // Judged after rounding, so -0.004 to 2 decimals is written without a minus.
    const bool zero =
        whole.find_first_not_of('0') == std::string::npos && fraction.find_first_not_of('0') == std::string::npos;
    while (static_cast<int>(fraction.size()) > minimum && fraction.back() == '0') {
        fraction.pop_back();
    }
    const std::size_t firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);

    std::string out = value < 0 && !zero ? "-" : "";
    out += GroupThousands(whole, culture.groupSeparator);
    if (!fraction.empty()) {
        out += culture.decimalSeparator;
        out += fraction;
    }
    return out;
}

} // namespace shell::session
