#pragma once

#include "server/tables/TableRecorder.hpp"
#include "world/RandomSource.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace server::tables {

// Makes the random source of one new table's world; an empty factory, or a null result, lets
// the world seed itself from the clock.
using RandomFactory = std::function<std::unique_ptr<RozIz::Libs::RandomSource>()>;

// How the table service runs its tables. The world's own rules (step length, prices, idle
// time, shot spacing, a duel's length and money) come from the game configuration (Config)
// at the time of use.
struct TableSettings {
    // The worlds' server number; above 0 makes them server worlds.
    std::int32_t serverId = 1;
    // Seated players' balances, levels and experience are written at every step of the
    // server, all tables in one transaction (and whenever a player leaves); a player's write
    // that the store refused or failed waits this long before the next try.
    std::int64_t writeRetryIntervalMs = 5000;
    // The longest chat line relayed, in UTF-8 bytes.
    std::size_t chatMaxBytes = 200;
    // Shots a player may fire back to back before Config::MinTimeBetweenShooting spaces them.
    std::int32_t shotBurst = 4;
    // From a duel's second player sitting down to the start of its play: the client's count
    // from 5 to 0 and its versus intro.
    std::int64_t duelCountdownMs = 8500;
    // An account's duel invitations go out at most once per this long.
    std::int64_t inviteIntervalMs = 5000;
    RandomFactory makeRandom;
    // Told of every payout and every stay that ends.
    TableRecorder recorder;
};

} // namespace server::tables
