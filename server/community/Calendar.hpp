#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace server::community {

// The server's clock and calendar. Days are numbered from 1970-01-01 (day 0) in the server's
// zone; weeks start on Monday; months are numbered year x 12 + month - 1. Times sent to the
// client are UTC texts the client moves to the device's zone. Thread-safe if the clock is.
class Calendar {
public:
    using Clock = std::function<std::int64_t()>;

    // An empty clock reads the system clock.
    Calendar(Clock nowMs, std::int32_t utcOffsetMinutes);

    // Unix milliseconds.
    [[nodiscard]] std::int64_t NowMs() const;
    [[nodiscard]] std::int64_t DayOf(std::int64_t ms) const;
    [[nodiscard]] std::int64_t Today() const { return DayOf(NowMs()); }

    [[nodiscard]] static std::int64_t WeekOf(std::int64_t day);
    [[nodiscard]] static std::int64_t MonthOf(std::int64_t day);
    // 1 to 31.
    [[nodiscard]] static std::int32_t DayOfMonth(std::int64_t day);
    // 28 to 31: the length of the day's month.
    [[nodiscard]] static std::int32_t DaysInMonth(std::int64_t day);

    // "dd-MM-yyyy", the day in the server's zone.
    [[nodiscard]] std::string DateText(std::int64_t ms) const;
    // "yyyy-MM-ddTHH:mm:ssZ".
    [[nodiscard]] static std::string UtcTimeText(std::int64_t ms);

private:
    Clock nowMs_;
    std::int64_t offsetMs_;
};

} // namespace server::community
