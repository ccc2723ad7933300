#pragma once

#include "messaging/json/JSONNode.hpp"

#include <cstdint>
#include <vector>

// The check-in calendar's rules: which day cells show missed, checked or to come, and which
// positions of the free-gold list are milestone chests. Pure.
namespace shell::community::daily {

// The calendar has a cell per day of the longest month.
inline constexpr int MonthCells = 31;

enum class DayState { Miss, Checked, Future };

// The states of the first cells, from a status reply's "dayItem" (one value per day of the
// month, 1 for a checked-in day) on the day `today` (1 to 31). An empty list: days before
// today missed, the others to come. Otherwise a list shorter than today is read as 0s up to
// today; a day before today is checked when its value is not 0, else missed; today and later
// are checked when their value is 1, else to come. Cells past the list keep their state (they
// are not in the result); the result never has more than MonthCells states.
[[nodiscard]] std::vector<DayState> DayStates(const std::vector<std::int32_t>& dayItem, int today);
// Today's value in "dayItem" is 1.
[[nodiscard]] bool CheckedToday(const std::vector<std::int32_t>& dayItem, int today);

// A status reply's "dayItem" as numbers, at most MonthCells of them; a value that does not
// read is 0.
[[nodiscard]] std::vector<std::int32_t> ReadDayItems(const Kestrum::NodeRef& dayItem);
// The milestone days of a "getFreeGoldList" reply's "data": the 1-based positions (up to
// MonthCells) of entries that are arrays of exactly three members whose third, read as a
// whole number, is above 0.
[[nodiscard]] std::vector<std::int32_t> MilestoneDays(const Kestrum::NodeRef& list);

} // namespace shell::community::daily
