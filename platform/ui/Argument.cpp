/*
 * Puts an argument kind into words and fits a value to the kind a parameter takes; a conversion
 * that fails leaves out as it was.
 */
#include "platform/ui/Argument.hpp"

#include <cmath>
#include <limits>

namespace platform::ui {

const char* KindName(ArgumentKind kind) {
    switch (kind) {
    case ArgumentKind::None:
        return "no argument";
    case ArgumentKind::Bool:
        return "a bool";
    case ArgumentKind::Int:
        return "an int";
    case ArgumentKind::Float:
        return "a float";
    case ArgumentKind::String:
        return "a text";
    }
    return "?";
}

bool ConvertArgument(const Argument& argument, ArgumentKind kind, Argument& out) {
    if (KindOf(argument) == kind) {
        out = argument;
        return true;
    }
    if (kind == ArgumentKind::Float && KindOf(argument) == ArgumentKind::Int) {
        out = static_cast<float>(std::get<int>(argument));
        return true;
    }
    if (kind == ArgumentKind::Int && KindOf(argument) == ArgumentKind::Float) {
        const float value = std::get<float>(argument);
        // Only a whole value passes, so 3.0 becomes 3 and 3.5 is refused. NaN fails the first test
        // and infinity the second. The limit, 1073741824 once rounded to float, keeps the cast
        // within the range of int.
        if (std::trunc(value) == value && std::abs(value) <= static_cast<float>(std::numeric_limits<int>::max() / 2)) {
            out = static_cast<int>(value);
            return true;
        }
    }
    return false;
}

} // namespace platform::ui
