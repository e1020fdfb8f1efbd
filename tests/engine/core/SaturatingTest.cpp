// Counters and currency stop at the ends of the int range instead of wrapping.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Saturating.h"

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(SaturatingTest, SumsProductsAndConversionsStopAtTheEnds) {
    EXPECT_EQ(engine::SaturatingAdd(kMax, 147), kMax);  // coins at the top plus a reward
    EXPECT_EQ(engine::SaturatingAdd(kMin, -1), kMin);
    EXPECT_EQ(engine::SaturatingAdd(2, -5), -3);
    EXPECT_EQ(engine::SaturatingMultiply(4, kMax), kMax);
    EXPECT_EQ(engine::SaturatingMultiply(-4, kMax), kMin);
    EXPECT_EQ(engine::SaturatingMultiply(10, 7), 70);
    struct Case {
        double value;
        int expected;
    };
    for (Case c : {Case{2.7, 2}, Case{-2.7, -2}, Case{std::numeric_limits<double>::infinity(), kMax},
                   Case{-std::numeric_limits<double>::infinity(), kMin}, Case{std::nan(""), 0}, Case{1e39, kMax},
                   Case{2147483647.0, kMax}, Case{-2147483648.0, kMin}})
        EXPECT_EQ(engine::SaturatingToInt(c.value), c.expected) << c.value;
}

}  // namespace
