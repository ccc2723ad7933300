#pragma once

#include "messaging/json/JSONNode.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace shell::community {

// One announcement of a "getAnnouncement" reply, with the isAll flag the client gives it: 1 for
// the broadcast list "all", 0 for the player's own list "me".
struct Announcement {
    std::int32_t id = 0;
    std::string time;
    std::string content;
    std::int32_t type = 0;
    std::int32_t stat = 0;
    std::int32_t isAll = 0;
};

// The two lists of a reply's "data" as one list, newest first by "Time" (read as a date and
// time, shell::session::ParseDateTime); equal times keep their order, "all" before "me", and
// times that do not read come last in their order. Server data: an announcement whose members
// do not read is left out and logged. Pure apart from the log.
[[nodiscard]] std::vector<Announcement> MergeAnnouncements(const Kestrum::NodeRef& data);

} // namespace shell::community
