#pragma once

namespace shell::session {

// The two marks a culture writes numbers with. Group sizes are three digits in every
// culture the client uses.
struct NumberCulture {
    char groupSeparator = ',';
    char decimalSeparator = '.';
};

// The invariant culture: 1,234,567.89.
inline constexpr NumberCulture InvariantCulture{.groupSeparator = ',', .decimalSeparator = '.'};
// "vi-VN": 1.234.567,89.
inline constexpr NumberCulture VietnameseCulture{.groupSeparator = '.', .decimalSeparator = ','};

} // namespace shell::session
