#pragma once

#include "platform/engine/Math.hpp"

#include <optional>
#include <string_view>

namespace platform::ui {

// A colour written as text, as rich-text tags and scene files write it: "#rgb", "#rgba",
// "#rrggbb" or "#rrggbbaa" (hex digits of either case), or one of the names aqua, black, blue,
// brown, cyan, darkblue, fuchsia, green, grey (or gray), lightblue, lime, magenta, maroon, navy,
// olive, orange, purple, red, silver, teal, white, yellow. Nothing on anything else.
[[nodiscard]] std::optional<engine::Color> ParseColorText(std::string_view text);

} // namespace platform::ui
