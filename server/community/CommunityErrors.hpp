#pragma once

#include <cstdint>

// The "err" codes of the community's routes (the router's own, 401 and 500, come first: see
// server/routing/RouterErrors.hpp). server/README.md says what the client shows for each.
namespace server::community::errors {

// Every route: a member missing, of the wrong kind or out of range.
static constexpr std::int32_t Invalid = -1;

// "checkVersion": the client is older than the lowest version let in.
static constexpr std::int32_t Outdated = 1;

// "readAnnouncement", "delAnnouncement": no announcement of that id for this player.
static constexpr std::int32_t NoAnnouncement = 404;
// "feedback": feedbackPerDay texts sent today already.
static constexpr std::int32_t TooMuchFeedback = 429;

// "verifyPhone" (the client shows a text for 1, 3 and 4) and "verifyPin" (for 3 and 4).
struct Phone {
    static constexpr std::int32_t TooSoon = 1;   // "verifyPhone": a code was sent less than a minute ago
    static constexpr std::int32_t WrongCode = 1; // "verifyPin"
    static constexpr std::int32_t NoCode = 2;    // "verifyPin": none asked for, or it expired
    static constexpr std::int32_t AlreadyVerified = 3;
    static constexpr std::int32_t PhoneTaken = 4; // another account verified the number
    static constexpr std::int32_t TooManyTries = 5;
};

// "getDailyItems" and "viewAds".
struct Rewards {
    static constexpr std::int32_t AlreadyCheckedIn = 1; // "getDailyItems": today's check-in was made
    static constexpr std::int32_t TooSoon = 1;          // "viewAds": within the gap after the last view
    static constexpr std::int32_t NoRoom = 2;           // the balance would pass INT64_MAX
};

} // namespace server::community::errors
