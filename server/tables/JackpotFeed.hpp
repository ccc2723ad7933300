#pragma once

#include "server/lobby/JackpotBook.hpp"

#include <array>
#include <cstdint>

namespace server::tables {

// Grows the fish rooms' jackpot counters with the shots the tables take: a paid shot adds its
// price x Config::JackpotRate (taken to millionths; a rate outside (0, 1] adds nothing) to the
// counter of its room (1 to 3) and gun (1 to 4). The fraction left over is carried per
// counter, so cheap shots add up: at the built-in rate of 0.02, five shots of 10 add 1. Room 0
// has no counter. Main loop thread only.
class JackpotFeed {
public:
    static constexpr std::int64_t Millionths = 1'000'000;

    explicit JackpotFeed(lobby::JackpotBook& book) : book_(book) {}

    void OnPaidShot(int room, int gun, std::int64_t price);

private:
    lobby::JackpotBook& book_;
    // Millionths of a coin not yet added, per counter.
    std::array<std::int64_t, lobby::JackpotBook::Rooms * lobby::JackpotBook::Guns> carried_{};
};

} // namespace server::tables
