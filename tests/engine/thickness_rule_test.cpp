#include "engine/thickness_rule.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

TEST(ThicknessForLength, IsOneTenthOfTheLengthRoundedHalfToEven)
{
    const std::pair<const char *, int> cases[] = {
        { "1.5", 150 },
        { "1.25", 125 },
        { "0.125", 12 }, // an exact half goes to the even 12
        { "0.135", 14 }, // the 32-bit value lies just above the half
        { "0.155", 16 },
        { "0.145", 14 }, // just below
        { "0.015", 1 }, // the product is not rounded to 32 bits (that would give 1.5, then 2)
        { "327.67", 32767 },
    };
    for (const auto &[length, thickness] : cases) {
        const auto t = ThicknessForLength(*ParseSingle(length));
        ASSERT_TRUE(t) << length;
        EXPECT_EQ(*t, thickness) << length;
    }
}

TEST(ThicknessForLength, OutsideSixteenBitsIsOutOfRange)
{
    const auto t = ThicknessForLength(*ParseSingle("327.68"));
    ASSERT_FALSE(t);
    EXPECT_EQ(t.error(), ParseError::OutOfRange);
    EXPECT_FALSE(ThicknessForLength(-1e30f));
}

} // namespace
} // namespace quarn
