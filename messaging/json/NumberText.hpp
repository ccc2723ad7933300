#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Number and boolean texts as the server's runtime writes and reads them (invariant
// culture): the parsing rules of scalar reads and the general format of floats.
namespace Kestrum::NumberText {

enum class ParseStatus : std::uint8_t { Ok, Format, Overflow };

template <class T>
struct Parsed {
    ParseStatus status = ParseStatus::Format;
    T value{};
};

// [white space][sign]digits[white space]; Overflow when outside 64 bits.
[[nodiscard]] Parsed<std::int64_t> ParseInt64(std::string_view text);
// [white space][sign]digits[.digits][e[sign]digits][white space], also ".5" and "5.";
// no thousands separators, hexadecimal, infinities or NaN. Overflow when beyond double.
[[nodiscard]] Parsed<double> ParseDouble(std::string_view text);
// "true" or "false" in any letter case, surrounding white space allowed.
[[nodiscard]] std::optional<bool> ParseBool(std::string_view text);

// General format: up to 7 significant digits for a float, 15 for a double; exponent form
// "1E+20" / "1E-05" outside 1e-5 <= |x| < 10^precision; "NaN", "Infinity", "-Infinity".
[[nodiscard]] std::string FormatFloat(float value);
[[nodiscard]] std::string FormatDouble(double value);

[[nodiscard]] constexpr bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
[[nodiscard]] std::string_view Trim(std::string_view text);

} // namespace Kestrum::NumberText
