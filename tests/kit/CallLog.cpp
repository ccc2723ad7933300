/*
 * Matches against whole recorded lines, arguments included, so "Shoot" alone does not find
 * "Shoot(2,45)".
 */
#include "tests/kit/CallLog.hpp"

#include <algorithm>

namespace testkit {

bool CallLog::Contains(std::string_view call) const { return Count(call) > 0; }

std::size_t CallLog::Count(std::string_view call) const {
    return static_cast<std::size_t>(std::count(calls_.begin(), calls_.end(), call));
}

} // namespace testkit
