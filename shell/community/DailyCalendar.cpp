/*
 * Turns the server's check-in data into cell states and milestone days. Days count from 1 and
 * cells from 0, so day d is cell d - 1 throughout. The readers cap their input at the calendar's
 * size and accept malformed replies, giving an empty list when the node is not an array.
 */
#include "shell/community/DailyCalendar.hpp"

#include "messaging/json/JSONArray.hpp"
#include "shell/community/CommunityContext.hpp"

#include <algorithm>

namespace shell::community::daily {

using Kestrum::NodeRef;

std::vector<DayState> DayStates(const std::vector<std::int32_t>& dayItem, int today) {
    std::vector<DayState> states;
    if (dayItem.empty()) {
        for (int cell = 0; cell < MonthCells; ++cell) {
            // On day 5, cells 0 to 3 are missed and cells 4 to 30 are to come.
            states.push_back(cell < today - 1 ? DayState::Miss : DayState::Future);
        }
        return states;
    }
    // Covers the list and at least the days up to today. With values 1, 0, 1 on day 5 it is 5: the
    // cells become checked, missed, checked, missed, to come.
    const int handled = std::min(MonthCells, std::max(static_cast<int>(dayItem.size()), today));
    for (int cell = 0; cell < handled; ++cell) {
        const std::int32_t value = cell < static_cast<int>(dayItem.size()) ? dayItem[static_cast<std::size_t>(cell)] : 0;
        if (cell < today - 1) {
            states.push_back(value != 0 ? DayState::Checked : DayState::Miss);
        } else {
            states.push_back(value == 1 ? DayState::Checked : DayState::Future);
        }
    }
    return states;
}

bool CheckedToday(const std::vector<std::int32_t>& dayItem, int today) {
    // The range tests come first, as a list shorter than today has no value to index.
    return today >= 1 && today <= static_cast<int>(dayItem.size()) && dayItem[static_cast<std::size_t>(today - 1)] == 1;
}

std::vector<std::int32_t> ReadDayItems(const NodeRef& dayItem) {
    std::vector<std::int32_t> values;
    if (dayItem.As<Kestrum::JSONArray>() == nullptr) {
        return values;
    }
    for (const NodeRef& value : dayItem->Childs()) {
        if (values.size() == static_cast<std::size_t>(MonthCells)) {
            break;
        }
        values.push_back(IntOr(value));
    }
    return values;
}

std::vector<std::int32_t> MilestoneDays(const NodeRef& list) {
    std::vector<std::int32_t> days;
    if (list.As<Kestrum::JSONArray>() == nullptr) {
        return days;
    }
    const std::vector<NodeRef> entries = list->Childs();
    for (std::size_t i = 0; i < entries.size() && i < static_cast<std::size_t>(MonthCells); ++i) {
        const NodeRef& entry = entries[i];
        // The count is tested before the third member is read. An entry that fails is skipped but
        // still takes up its position, so index 6 is day 7 whatever came before it.
        if (entry.As<Kestrum::JSONArray>() != nullptr && entry->Count() == 3 && LongOr(entry[2]) > 0) {
            days.push_back(static_cast<std::int32_t>(i + 1));
        }
    }
    return days;
}

} // namespace shell::community::daily
