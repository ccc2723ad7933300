#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace shell::text {

// Money texts of the mini reel games' counters in the Vietnamese number format: "." groups
// thousands, "," marks decimals. A quotient that is not whole is taken in single precision
// and rounded half away from zero at a float's 7 significant digits, as the runtime writes
// a float. Pure functions.
//
// The text overloads take a value's text (a server field): it must read as a 64-bit whole
// number ([white space][sign]digits[white space]); any other text comes back unchanged.
class LongConverter {
public:
    LongConverter() = delete;

    // Above 999,999,999 in millions with "M", above 999,999 in thousands with "K", else the
    // number: 1,234,567 gives "1.235K", 2,000,000,000 gives "2.000M".
    [[nodiscard]] static std::string ToK(std::int64_t n);
    [[nodiscard]] static std::string ToK(std::string_view value);

    // numAfterDot -1: from 1,000,000,000 millions with "M", above 999,999 thousands with "K",
    // else the number, all without decimals. Any other numAfterDot: from 1,000,000 millions
    // with one decimal and "M" (1,500,000 gives "1,5M"), else the number.
    [[nodiscard]] static std::string ToM(std::int64_t n, int numAfterDot);
    [[nodiscard]] static std::string ToM(std::string_view value, int numAfterDot);

    // The number grouped: 1234567 gives "1.234.567".
    [[nodiscard]] static std::string ToFull(std::int64_t n);
    [[nodiscard]] static std::string ToFull(std::string_view value);
};

} // namespace shell::text
