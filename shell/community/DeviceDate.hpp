#pragma once

namespace shell::community {

// The day of the month (1 to 31) on the device's clock and in its zone
// (shell::session::LocalTime), as the check-in calendar counts days.
[[nodiscard]] int DayOfMonthOnDevice();

} // namespace shell::community
