#pragma once

#include "shell/session/NumberCulture.hpp"

#include <cstdint>
#include <string>

// Grouped number texts as the runtime writes them with "N<d>" and with custom patterns such
// as "#,##0.##". Pure functions.
namespace shell::session {

// The significant digits the runtime keeps before it rounds a floating value to a format:
// 7 for a float, 15 for a double.
enum class FloatDigits : int { Single = 7, Double = 15 };

// How many decimals a pattern writes: "N1" is {1, 1}, "#,##0.##" is {0, 2}, "N0" is {0, 0}.
struct Decimals {
    int minimum = 0;
    int maximum = 0;
};

// The whole number grouped by threes, then `decimals` zeros after the decimal mark ("N1" of
// 2 in vi-VN gives "2,0"). Exact for every 64-bit value.
[[nodiscard]] std::string FormatGroupedInteger(std::int64_t value, const NumberCulture& culture, int decimals = 0);

// A floating value: first cut to its type's significant digits, then rounded half away from
// zero to decimals.maximum places (0 to 15), trailing zeros dropped down to
// decimals.minimum places. A value that rounds to zero has no sign. NaN and the infinities
// give "NaN", "Infinity" and "-Infinity".
[[nodiscard]] std::string FormatGroupedFloat(double value, FloatDigits digits, Decimals decimals,
                                             const NumberCulture& culture);

} // namespace shell::session
