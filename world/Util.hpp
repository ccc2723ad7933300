#pragma once

namespace RozIz::Libs {

// The world's trigonometry: the argument is widened to double, the double-precision
// function taken and the result rounded to float, so phone and server round alike.
class Util final {
public:
    Util() = delete;

    [[nodiscard]] static float Sin(float rad);
    [[nodiscard]] static float Cos(float rad);
};

} // namespace RozIz::Libs
