#pragma once

#include "shell/session/CPlayer.hpp"

#include <cstdint>
#include <string>

// The table session's decisions that need no scene: the port a table moves to, the clock test
// of a snapshot and the status line of the ping loop.
namespace table {

// A snapshot older or younger than this, in seconds, by the server's clock is refused.
inline constexpr float MaxSnapshotAgeSeconds = 900.0f;

// The port the best port is compared with: 0 in a duel room, so a duel table always moves (to
// the duel port), else the best port itself.
[[nodiscard]] int ComparedPort(RozIz::client::RoomType room, int best);
// The port a table moves to when the comparison differs: the duel port in a duel room, else
// the best port.
[[nodiscard]] int PortToMoveTo(RozIz::client::RoomType room, int best, int portSolo);
// The clock test: true (refused) when the age lies beyond ±900 s; exactly 900 passes.
[[nodiscard]] bool RefusesSnapshot(float ageSeconds);
// The ping loop's status line "{delay} {offset} {port} {frames per second}", the rate in the
// shortest text that reads back as the same float.
[[nodiscard]] std::string PingStatus(std::int64_t delayMs, std::int64_t offsetMs, int port, float framesPerSecond);
// A float in the shortest decimal text that reads back as itself ("60", "59.523808"); "∞" and
// "-∞" for the infinities, "NaN" for not a number.
[[nodiscard]] std::string FloatText(float value);

} // namespace table
