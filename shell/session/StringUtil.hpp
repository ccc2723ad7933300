#pragma once

#include <cstdint>
#include <string>

namespace RozIz::client {

// Amounts as the screens show them, in the invariant culture: "," groups thousands, "."
// marks decimals. Pure functions.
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
};

} // namespace RozIz::client
