// Taking the value of a failed step is stopped in every build, not read as 0.
#include <gtest/gtest.h>

#include "text/number_text.h"

namespace quarn {
namespace {

TEST(ValueOrErrorDeathTest, TheValueOfAFailedParseStopsTheProgram)
{
    const Parsed<float> parsed = ParseSingle("1.2.3");
    ASSERT_FALSE(parsed);
    EXPECT_DEATH((void)parsed.value(), "the value of a step that failed was taken");
    EXPECT_DEATH((void)*parsed, "the value of a step that failed was taken");
}

TEST(ValueOrErrorDeathTest, TheErrorOfASuccessfulStepStopsTheProgram)
{
    const Parsed<float> result = 533.2565f;
    ASSERT_TRUE(result);
    EXPECT_DEATH((void)result.error(), "the error of a step that succeeded was taken");
}

} // namespace
} // namespace quarn
