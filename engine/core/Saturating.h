#pragma once
// Integer arithmetic that stops at the ends of the range instead of wrapping. Counters and
// currency go through these: a player with the most coins an int holds keeps that many
// after another reward, rather than owing two billion.
#include <cmath>
#include <limits>

namespace engine {

inline int SaturatingAdd(int a, int b) {
    int out;
    if (!__builtin_add_overflow(a, b, &out)) return out;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

inline int SaturatingMultiply(int a, int b) {
    int out;
    if (!__builtin_mul_overflow(a, b, &out)) return out;
    return (a < 0) != (b < 0) ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

// Truncates toward zero like static_cast, but NaN reads as 0 and values beyond the int range
// as its ends (a cast of those is undefined).
inline int SaturatingToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace engine
