#include "shell/session/StringUtil.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace RozIz::client {
namespace {

// Digits with "," between the thousands: "1234567" gives "1,234,567".
[[nodiscard]] std::string GroupThousands(std::string_view digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

// The decimal digits of a value at the precision the runtime formats it with (15 digits for
// a double, 7 for a float), then rounded half away from zero to `decimals` places; written
// with "," between thousands and trailing zeros of the fraction dropped.
[[nodiscard]] std::string FormatGrouped(double value, int significant, int decimals) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    }
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(value),
                                       std::chars_format::scientific, significant - 1);
    const std::string_view text(buffer.data(), written.ptr);
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            digits += c;
        }
    }
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);

    // digits[0] stands for 10^exponent; keep those down to 10^-decimals.
    const int keep = exponent + 1 + decimals;
    if (keep < 0) {
        digits.assign(1, '0');
        exponent = 0;
    } else if (keep < static_cast<int>(digits.size())) {
        const bool roundUp = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (roundUp) {
            int i = keep - 1;
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
                digits[static_cast<std::size_t>(i--)] = '0';
            }
            if (i < 0) {
                digits.insert(0, 1, '1');
                ++exponent;
            } else {
                ++digits[static_cast<std::size_t>(i)];
            }
        }
        if (digits.empty()) {
            digits.assign(1, '0');
            exponent = 0;
        }
    }
    // Split into the whole part and the fraction.
    std::string whole;
    std::string fraction;
    for (int position = std::max(exponent, 0); position >= -decimals; --position) {
        const int index = exponent - position;
        const char digit =
            index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(index)] : '0';
        (position >= 0 ? whole : fraction) += digit;
    }
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    const std::size_t firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);

    std::string out = GroupThousands(whole);
    if (!fraction.empty()) {
        out += '.' + fraction;
    }
    const bool zero = out == "0";
    return value < 0 && !zero ? "-" + out : out;
}

} // namespace

std::string StringUtil::FormatNumber(std::int64_t balance) {
    const std::string digits = std::to_string(balance);
    const std::size_t sign = balance < 0 ? 1 : 0;
    return digits.substr(0, sign) + GroupThousands(std::string_view(digits).substr(sign));
}

std::string StringUtil::FormatNumber(float balance) { return FormatGrouped(balance, 7, 0); }

std::string StringUtil::abbreviateNumber(double numb, int fixed) {
    const int decimals = std::clamp(fixed, 0, 15);
    if (numb >= 1'000'000'000) {
        return FormatGrouped(numb / 1'000'000'000, 15, decimals) + "B";
    }
    if (numb >= 1'000'000) {
        return FormatGrouped(numb / 1'000'000, 15, decimals) + "M";
    }
    if (numb >= 1'000) {
        return FormatGrouped(numb / 1'000, 15, decimals) + "K";
    }
    return FormatGrouped(numb, 15, decimals);
}

} // namespace RozIz::client
