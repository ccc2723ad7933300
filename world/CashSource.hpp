#pragma once

#include <cstdint>

namespace RozIz::Libs {

// Why a player's cash changed ("scr" of the cash-update event).
enum class CashSource : std::int32_t { KillFish = 0, OutOfCash = 1, KillAll = 2, GoldenFrog = 3 };

} // namespace RozIz::Libs
