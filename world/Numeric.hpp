#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

// Integer arithmetic of the world rules with defined results everywhere. The rules were
// written for a runtime whose integer arithmetic wraps and whose float-to-integer
// conversion saturates; C++ leaves both undefined out of range, and configuration values
// from the server can push any computation there (a zero power or health divides by zero,
// a huge level overflows its cube). Phone and server run these same helpers, so they agree.
namespace RozIz::Libs::numeric {

// Truncation toward zero that saturates: NaN gives 0, values beyond the target's range
// (infinities included) give its minimum or maximum.
template <std::signed_integral I, std::floating_point F>
[[nodiscard]] constexpr I TruncateSaturating(F value) {
    // -2^(bits-1) is exact in every floating type, and so is its negation, the first value
    // past the top.
    constexpr F lowest = static_cast<F>(std::numeric_limits<I>::min());
    if (value != value) {
        return 0;
    }
    if (value <= lowest) {
        return std::numeric_limits<I>::min();
    }
    if (value >= -lowest) {
        return std::numeric_limits<I>::max();
    }
    return static_cast<I>(value);
}

// Two's-complement wrapping, as unchecked arithmetic on the server's runtime.
template <std::signed_integral T>
[[nodiscard]] constexpr T WrappingAdd(T a, T b) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(static_cast<U>(a) + static_cast<U>(b)));
}

template <std::signed_integral T>
[[nodiscard]] constexpr T WrappingSub(T a, T b) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(static_cast<U>(a) - static_cast<U>(b)));
}

template <std::signed_integral T>
[[nodiscard]] constexpr T WrappingMul(T a, T b) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(static_cast<U>(a) * static_cast<U>(b)));
}

// Integer division truncating toward zero; a zero divisor gives 0 and the one overflowing
// quotient (minimum / -1) wraps to the minimum.
template <std::signed_integral T>
[[nodiscard]] constexpr T DivideOrZero(T dividend, T divisor) {
    if (divisor == 0) {
        return 0;
    }
    if (divisor == -1) {
        return WrappingSub(T{0}, dividend);
    }
    return static_cast<T>(dividend / divisor);
}

} // namespace RozIz::Libs::numeric
