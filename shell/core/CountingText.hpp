#pragma once

#include <cstdint>
#include <string>

// What a counting label shows: amounts blended between two 64-bit values and their texts.
// Pure functions.
namespace shell::core {

// The amount a count from `from` to `to` shows at `fraction` of the way (clamped to 0..1, NaN
// as 0): the linear blend rounded to a whole amount, exact to the last digit for every pair
// of 64-bit amounts, `from` at 0 and `to` at 1, never outside the two.
[[nodiscard]] std::int64_t BlendAmount(std::int64_t from, std::int64_t to, double fraction);

// An amount while the count runs ("{0:0,0}"): grouped by threes, at least two digits, so 5
// gives "05", 1234567 "1,234,567" and -5 "-05".
[[nodiscard]] std::string CountingText(std::int64_t amount);

// The text of an amount: the counting text, or with `abbreviated` the K/M/B form with at most
// two decimals (StringUtil::abbreviateNumber).
[[nodiscard]] std::string CountingText(std::int64_t amount, bool abbreviated);
// The text a count ends on: StringUtil::FormatNumber, or the abbreviated form.
[[nodiscard]] std::string FinalCountText(std::int64_t amount, bool abbreviated);

} // namespace shell::core
