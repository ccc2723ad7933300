#include "shell/core/CountingText.hpp"

#include "shell/session/NumberFormat.hpp"
#include "shell/session/StringUtil.hpp"

#include <algorithm>
#include <cmath>

namespace shell::core {
namespace {

using RozIz::client::StringUtil;

// The fraction as a fixed-point number of 32 fractional bits: fine enough for any frame
// rate, and small enough that the blend below needs no 128-bit product.
constexpr int FractionBits = 32;
constexpr std::uint64_t LowMask = (std::uint64_t{1} << FractionBits) - 1;
constexpr std::uint64_t Half = std::uint64_t{1} << (FractionBits - 1);

} // namespace

std::int64_t BlendAmount(std::int64_t from, std::int64_t to, double fraction) {
    const double clamped = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    const auto q = static_cast<std::uint64_t>(std::llround(std::ldexp(clamped, FractionBits)));
    // The distance as an unsigned number is exact even from INT64_MIN to INT64_MAX.
    const bool up = to >= from;
    const auto a = static_cast<std::uint64_t>(from);
    const auto b = static_cast<std::uint64_t>(to);
    const std::uint64_t span = up ? b - a : a - b;
    // span * q / 2^32 in two halves: each product stays below 2^64 and the sum below span.
    const std::uint64_t step = (span >> FractionBits) * q + (((span & LowMask) * q + Half) >> FractionBits);
    return static_cast<std::int64_t>(up ? a + step : a - step);
}

std::string CountingText(std::int64_t amount) {
    std::string text = shell::session::FormatGroupedInteger(amount, shell::session::InvariantCulture);
    if (amount > -10 && amount < 10) {
        text.insert(amount < 0 ? 1 : 0, 1, '0');
    }
    return text;
}

std::string CountingText(std::int64_t amount, bool abbreviated) {
    return abbreviated ? StringUtil::abbreviateNumber(static_cast<double>(amount), 2) : CountingText(amount);
}

std::string FinalCountText(std::int64_t amount, bool abbreviated) {
    return abbreviated ? StringUtil::abbreviateNumber(static_cast<double>(amount), 2)
                       : StringUtil::FormatNumber(amount);
}

} // namespace shell::core
