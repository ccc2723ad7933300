#pragma once

#include "platform/engine/Math.hpp"

namespace table::views {

// Where a view or effect with nothing to show waits, out of sight (local units of its layer).
inline constexpr platform::engine::Vec2 ParkedAt{-2000, -2000};
// Where a duel table holds the kinds it never shows (the bomb fish and the golden frog).
inline constexpr platform::engine::Vec2 HeldInDuelAt{2000, 2000};

} // namespace table::views
