/*
 * Turns text into integers, doubles and booleans, and floating-point values into text, without
 * using the locale. The parsers trim white space and then check the whole remaining text, so
 * trailing characters make it fail. The number parsers take one sign off first and report failure
 * as a status, while the boolean one returns an empty optional. Doubles are checked by shape
 * before std::from_chars converts them, and a range error is then sorted into overflow or zero.
 * Both formatters share one template and differ only in precision.
 */
#include "messaging/json/NumberText.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace Kestrum::NumberText {
namespace {

[[nodiscard]] bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Folds ASCII letters only; other bytes must match exactly.
[[nodiscard]] char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

[[nodiscard]] bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

// Strips one leading sign; reports whether it was a minus.
[[nodiscard]] bool TakeSign(std::string_view& text) {
    // Only one sign is removed, so "--5" keeps a minus and fails the digit checks of the callers.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        const bool negative = text.front() == '-';
        text.remove_prefix(1);
        return negative;
    }
    return false;
}

// The power of ten of the leading significant digit of a validated decimal text, roughly:
// enough to tell an overflow from an underflow.
[[nodiscard]] long long DecimalMagnitude(std::string_view text) {
    const std::size_t e = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = text.substr(e + 1);
        const bool negative = TakeSign(digits);
        for (char c : digits) {
            // The cap keeps a very long exponent from overflowing long long; a billion is already
            // far outside the range of a double.
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
        }
        exponent = negative ? -exponent : exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t firstSignificant = mantissa.find_first_not_of("0.");
    if (firstSignificant == std::string_view::npos) {
        return 0;
    }
    // For "12e400" the point counts as 2 and the first digit is at 0, giving 402. For
    // "0.00123e-400" they are 1 and 4, giving -3; the added 1 discounts the point itself, so the
    // result is -402.
    const auto position = static_cast<long long>(point) - static_cast<long long>(firstSignificant);
    return exponent + (firstSignificant < point ? position : position + 1);
}

template <class Float>
std::string FormatGeneral(Float value, int precision) {
    // NaN and infinities are handled first because to_chars would spell them "nan" and "inf".
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (value == 0) {
        return "0"; // the runtime writes negative zero as 0 too
    }
    std::array<char, 64> buffer{};
    // Widening a float to double is exact, and the precision then rounds away the extra digits:
    // 0.1F at 7 digits gives "0.1".
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<double>(value),
                                      std::chars_format::general, precision);
    std::string text(buffer.data(), result.ptr);
    for (char& c : text) {
        if (c == 'e') {
            c = 'E';
        }
    }
    return text;
}

} // namespace

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

Parsed<std::int64_t> ParseInt64(std::string_view text) {
    text = Trim(text);
    const bool negative = TakeSign(text);
    if (text.empty()) {
        return {};
    }
    std::uint64_t magnitude = 0;
    // This is 2^63, the magnitude of the lowest int64, one more than the highest.
    constexpr std::uint64_t Limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
    bool overflow = false;
    for (char c : text) {
        if (!IsDigit(c)) {
            return {};
        }
        // After an overflow the loop still checks the other characters, so a bad one reports
        // Format, not Overflow.
        if (!overflow) {
            const auto digit = static_cast<std::uint64_t>(c - '0');
            // Tested before multiplying, so magnitude never passes Limit. At 922337203685477580 a
            // next digit 8 is accepted and gives Limit exactly, while 9 overflows.
            if (magnitude > (Limit - digit) / 10) {
                overflow = true;
            } else {
                magnitude = magnitude * 10 + digit;
            }
        }
    }
    if (overflow || (!negative && magnitude == Limit)) {
        return {.status = ParseStatus::Overflow};
    }
    // Negating as unsigned also works for Limit, where negating a signed value would overflow.
    const std::int64_t value =
        negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return {.status = ParseStatus::Ok, .value = value};
}

Parsed<double> ParseDouble(std::string_view text) {
    text = Trim(text);
    const bool negative = TakeSign(text);
    // Validate the shape first: from_chars alone would accept "inf", "nan" and hex forms.
    std::size_t i = 0;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // Digits on both sides of the point are counted together, so "5." and ".5" pass and "." does
    // not.
    if (digits == 0) {
        return {};
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        const std::size_t exponentStart = j;
        while (j < text.size() && IsDigit(text[j])) {
            ++j;
        }
        // An exponent mark needs a digit after it: "1e" and "1e+" are Format.
        if (j == exponentStart) {
            return {};
        }
        i = j;
    }
    if (i != text.size()) {
        return {};
    }
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars reports underflow the same way; the runtime gives zero for it.
        if (DecimalMagnitude(text) > 0) {
            return {.status = ParseStatus::Overflow};
        }
        value = 0;
    } else if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return {};
    }
    return {.status = ParseStatus::Ok, .value = negative ? -value : value};
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) {
        return true;
    }
    if (EqualsIgnoreCase(text, "false")) {
        return false;
    }
    return std::nullopt;
}

// Seven and fifteen are the decimal digits that float and double can hold reliably.
std::string FormatFloat(float value) { return FormatGeneral(value, 7); }

std::string FormatDouble(double value) { return FormatGeneral(value, 15); }

} // namespace Kestrum::NumberText
