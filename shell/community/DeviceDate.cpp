/*
 * Works out the calendar day by shifting the UTC instant into local time before cutting it to
 * days.
 */
#include "shell/community/DeviceDate.hpp"

#include "shell/session/LocalTime.hpp"

#include <chrono>

namespace shell::community {

int DayOfMonthOnDevice() {
    using namespace std::chrono;
    const auto utc = floor<seconds>(sys_time<milliseconds>(milliseconds(shell::session::LocalTime::NowUnixMs())));
    // The offset is asked for this very instant. At +7 hours, 20:00 UTC on the 31st becomes 03:00
    // on the 1st, giving 1.
    const auto local = utc + seconds(shell::session::LocalTime::UtcOffsetSeconds(utc.time_since_epoch().count()));
    return static_cast<int>(static_cast<unsigned>(year_month_day(floor<days>(local)).day()));
}

} // namespace shell::community
