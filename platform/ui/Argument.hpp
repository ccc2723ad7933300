#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace platform::ui {

// The one value a call wired in scene data passes: nothing, a bool, an int, a float or a text.
using Argument = std::variant<std::monostate, bool, int, float, std::string>;

enum class ArgumentKind : std::uint8_t { None, Bool, Int, Float, String };

[[nodiscard]] inline ArgumentKind KindOf(const Argument& argument) { return static_cast<ArgumentKind>(argument.index()); }

[[nodiscard]] const char* KindName(ArgumentKind kind);

// The argument as a parameter of kind wants it, when it can be given without loss: an int
// as a float, a whole float as an int. Nothing otherwise.
[[nodiscard]] bool ConvertArgument(const Argument& argument, ArgumentKind kind, Argument& out);

} // namespace platform::ui
