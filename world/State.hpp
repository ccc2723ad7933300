#pragma once

#include <cstdint>

namespace RozIz::Libs {

// The state of a table world ("wstate" of snapshots, "state" of the new-state event).
enum class State : std::int32_t { Waiting = 0, Playing = 1, WaitingForNewWave = 2, NewWave = 3 };

} // namespace RozIz::Libs
