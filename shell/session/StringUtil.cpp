#include "shell/session/StringUtil.hpp"

#include "shell/session/NumberFormat.hpp"

#include <algorithm>

namespace RozIz::client {
namespace {

using shell::session::Decimals;
using shell::session::FloatDigits;
using shell::session::InvariantCulture;

[[nodiscard]] std::string Abbreviated(double value, int decimals, const char* suffix) {
    return shell::session::FormatGroupedFloat(value, FloatDigits::Double, {.minimum = 0, .maximum = decimals},
                                              InvariantCulture) +
           suffix;
}

} // namespace

std::string StringUtil::FormatNumber(std::int64_t balance) {
    return shell::session::FormatGroupedInteger(balance, InvariantCulture);
}

std::string StringUtil::FormatNumber(float balance) {
    return shell::session::FormatGroupedFloat(balance, FloatDigits::Single, Decimals{}, InvariantCulture);
}

std::string StringUtil::abbreviateNumber(double numb, int fixed) {
    const int decimals = std::clamp(fixed, 0, 15);
    if (numb >= 1'000'000'000) {
        return Abbreviated(numb / 1'000'000'000, decimals, "B");
    }
    if (numb >= 1'000'000) {
        return Abbreviated(numb / 1'000'000, decimals, "M");
    }
    if (numb >= 1'000) {
        return Abbreviated(numb / 1'000, decimals, "K");
    }
    return Abbreviated(numb, decimals, "");
}

} // namespace RozIz::client
