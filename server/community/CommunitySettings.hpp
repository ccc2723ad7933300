#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace server::community {

// How the lobby home, mailbox, rankings, histories, phone verification and daily rewards run.
// Their data (events, announcements, the check-in reward table, the slot jackpots) is kept in
// the database; these are the rules around it. See server/README.md.
struct CommunitySettings {
    // The server's calendar: the zone (minutes east of UTC) whose days, weeks (from Monday) and
    // months the check-in, the rankings, the feedback bound and the event dates follow. The
    // players are in Vietnam.
    std::int32_t utcOffsetMinutes = 7 * 60;
    // Put before an event's picture name to make "UrlImage"; the banners' HTTP address.
    std::string bannerBaseUrl{};
    // The lowest client version code let in ("checkVersion"; the login replies carry it in
    // "meta") and where an outdated client is sent to update.
    std::int32_t minClientVersion = 7;
    std::string updateUrl{};
    // A table win of at least this many coins goes into the big-win list ("getMessages").
    std::int64_t bigWinMin = 10000;
    // Feedback texts: the longest kept, and how many one account may send a day.
    std::size_t feedbackMaxBytes = 1000;
    std::int32_t feedbackPerDay = 10;
    // Phone verification: a code lives this long, allows this many tries, and the next one can
    // be asked for this long after the last.
    std::int64_t phoneCodeLifetimeMs = 5 * 60 * 1000;
    std::int32_t phoneCodeTries = 5;
    std::int64_t phoneCodeSpacingMs = 60 * 1000;
    // Unix milliseconds; unset uses the system clock.
    std::function<std::int64_t()> nowMs;
};

} // namespace server::community
