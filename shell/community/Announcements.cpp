/*
 * Merges the broadcast and personal lists of a reply into one list for the mailbox. Collect turns
 * each JSON entry into an announcement paired with its parsed time, and the merge sorts these
 * pairs and then drops the times. Parsing once per entry keeps date reading out of the comparator,
 * which runs many times.
 */
#include "shell/community/Announcements.hpp"

#include "messaging/json/JSONArray.hpp"
#include "messaging/json/JSONErrors.hpp"
#include "platform/log/Log.hpp"
#include "shell/session/DateTimeText.hpp"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

namespace shell::community {
namespace {

using Kestrum::NodeRef;

struct Dated {
    Announcement announcement;
    std::optional<shell::session::LocalDateTime> when;
};

[[nodiscard]] Announcement Read(const NodeRef& item, std::int32_t isAll) {
    return {.id = item["Id"].To<std::int32_t>(),
            .time = item["Time"].ToText().value_or(""),
            .content = item["Content"].ToText().value_or(""),
            .type = item["Type"].To<std::int32_t>(),
            .stat = item["Stat"].To<std::int32_t>(),
            .isAll = isAll};
}

void Collect(const NodeRef& list, std::int32_t isAll, std::vector<Dated>& into) {
    // A missing or non-array list adds nothing, so the other list is still merged.
    if (list.As<Kestrum::JSONArray>() == nullptr) {
        return;
    }
    for (const NodeRef& item : list->Childs()) {
        // The try stands inside the loop, so one unreadable entry costs only itself and the
        // entries after it are still read.
        try {
            Announcement read = Read(item, isAll);
            // The time is parsed before the move on the next line empties the announcement.
            auto when = shell::session::ParseDateTime(read.time);
            into.push_back({std::move(read), when});
        } catch (const Kestrum::JSONError& error) {
            platform::log::Debug(std::string("mailbox: an announcement that does not read: ") + error.what());
        }
    }
}

// The tuple holds references into t, so it must not outlive t; it compares year first and second
// last.
[[nodiscard]] auto Key(const shell::session::LocalDateTime& t) {
    return std::tie(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

} // namespace

std::vector<Announcement> MergeAnnouncements(const NodeRef& data) {
    std::vector<Dated> dated;
    Collect(data["all"], 1, dated);
    Collect(data["me"], 0, dated);
    std::ranges::stable_sort(dated, [](const Dated& a, const Dated& b) {
        // Two undated entries compare as equal, which keeps the ordering valid for the sort. For
        // example 10:00, unreadable, 12:00 becomes 12:00, 10:00, unreadable.
        if (!a.when || !b.when) {
            return a.when.has_value() && !b.when.has_value();
        }
        return Key(*a.when) > Key(*b.when);
    });
    std::vector<Announcement> merged;
    merged.reserve(dated.size());
    for (Dated& entry : dated) {
        merged.push_back(std::move(entry.announcement));
    }
    return merged;
}

} // namespace shell::community
