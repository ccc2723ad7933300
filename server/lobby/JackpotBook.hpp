#pragma once

#include "messaging/json/JSONNode.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace server::lobby {

// The fish rooms' jackpot counters, one per room (1 to 3) and gun (bullet types 1 to 4),
// named on the wire by the two digits "11" to "34". In memory only: a restart begins anew.
//
// Rule so far: a counter starts at Config::JackpotInitial times the bullet value of its room
// and gun (Config::GetBulletValue), grows by what Add gives it, and when taken pays its value
// and starts again at its start value. Main loop thread only.
class JackpotBook {
public:
    static constexpr int Rooms = 3;
    static constexpr int Guns = 4;

    // Every counter at its start value, from the configuration in force.
    JackpotBook();

    // JackpotInitial x the bullet value, truncated; 0 for a room or gun out of range.
    [[nodiscard]] static std::int64_t StartValue(int room, int gun);

    [[nodiscard]] std::optional<std::int64_t> Value(int room, int gun) const;
    // Grows a counter, saturating at INT64_MAX. False (nothing changes) for a room or gun out
    // of range or a negative amount.
    [[nodiscard]] bool Add(int room, int gun, std::int64_t amount);
    // The counter's value, which it pays; it starts again at its start value.
    [[nodiscard]] std::optional<std::int64_t> Take(int room, int gun);

    // {"11": value, ..., "34": value}, room-major, 64-bit numbers.
    [[nodiscard]] Kestrum::NodeRef ToJson() const;
    // Changes whenever a counter changes, so a reader can tell it has news.
    [[nodiscard]] std::uint64_t Version() const { return version_; }

private:
    [[nodiscard]] static bool InRange(int room, int gun);
    [[nodiscard]] std::int64_t& At(int room, int gun);

    std::array<std::int64_t, Rooms * Guns> values_{};
    std::uint64_t version_ = 0;
};

} // namespace server::lobby
