/*
 * Checks that zero divisors and areas beyond float range come back as failed results.
 */
#include "engine/provided_reinforcement.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

TEST(ProvidedSteel, RefusesZeroDivisors)
{
    EXPECT_FALSE(ProvidedSlabArea(6, 0));
    EXPECT_FALSE(ProvidedSlabRatio(282.6f, 0, "雨逢板厚度(mm)"));
    EXPECT_FALSE(ProvidedBeamRatio(226.08f, 200, 25, 0));
    EXPECT_FALSE(ProvidedBeamRatio(226.08f, 200, 190, 200)); // h0 = 0
    EXPECT_FALSE(ProvidedSlabArea(1e30f, 1)); // area overflows
    // 0.785 × 1e36 × 32767 is about 2.6e40, beyond the float limit.
    EXPECT_FALSE(ProvidedBeamArea(32767, 1e18f));
}

} // namespace
} // namespace quarn
