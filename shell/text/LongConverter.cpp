#include "shell/text/LongConverter.hpp"

#include "messaging/json/NumberText.hpp"
#include "shell/session/NumberFormat.hpp"

namespace shell::text {
namespace {

using session::VietnameseCulture;

// n ÷ divisor with `decimals` fixed decimals and the suffix: an exact quotient is written
// as the integer it is, any other one as the float quotient the runtime computes.
[[nodiscard]] std::string Scaled(std::int64_t n, std::int64_t divisor, int decimals, const char* suffix) {
    if (n % divisor == 0) {
        return session::FormatGroupedInteger(n / divisor, VietnameseCulture, decimals) + suffix;
    }
    const float quotient = static_cast<float>(n) / static_cast<float>(divisor);
    return session::FormatGroupedFloat(quotient, session::FloatDigits::Single,
                                       {.minimum = decimals, .maximum = decimals}, VietnameseCulture) +
           suffix;
}

// Applies `format` to the value's text when it reads as a 64-bit whole number.
template <class Format>
[[nodiscard]] std::string FromText(std::string_view value, Format format) {
    const auto parsed = Kestrum::NumberText::ParseInt64(value);
    if (parsed.status != Kestrum::NumberText::ParseStatus::Ok) {
        return std::string(value);
    }
    return format(parsed.value);
}

} // namespace

std::string LongConverter::ToK(std::int64_t n) {
    if (n > 999'999'999) {
        return Scaled(n, 1'000'000, 0, "M");
    }
    if (n > 999'999) {
        return Scaled(n, 1'000, 0, "K");
    }
    return session::FormatGroupedFloat(static_cast<float>(n), session::FloatDigits::Single, {}, VietnameseCulture);
}

std::string LongConverter::ToM(std::int64_t n, int numAfterDot) {
    if (numAfterDot == -1) {
        if (n >= 1'000'000'000) {
            return Scaled(n, 1'000'000, 0, "M");
        }
        if (n > 999'999) {
            return Scaled(n, 1'000, 0, "K");
        }
        return ToFull(n);
    }
    if (n >= 1'000'000) {
        return Scaled(n, 1'000'000, 1, "M");
    }
    return ToFull(n);
}

std::string LongConverter::ToFull(std::int64_t n) { return session::FormatGroupedInteger(n, VietnameseCulture); }

std::string LongConverter::ToK(std::string_view value) {
    return FromText(value, [](std::int64_t n) { return ToK(n); });
}

std::string LongConverter::ToM(std::string_view value, int numAfterDot) {
    return FromText(value, [numAfterDot](std::int64_t n) { return ToM(n, numAfterDot); });
}

std::string LongConverter::ToFull(std::string_view value) {
    return FromText(value, [](std::int64_t n) { return ToFull(n); });
}

} // namespace shell::text
