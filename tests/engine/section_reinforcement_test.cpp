#include "engine/section_reinforcement.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/slab_design.h"
#include "tests/engine/default_inputs.h"
#include "tests/engine/recording_notifier.h"
#include "text/number_text.h"

namespace quarn {
namespace {

using testing::RecordingNotifier;

TEST(Ass1, ReproducesTheSlabAndBeamExamples)
{
    // The slab moment as the slab design stores it (12.2249994…); the float nearest the
    // text 12.225 is one step higher and gives 533.2566.
    const auto actions = ComputeSlabActions(testing::DefaultSlab());
    ASSERT_TRUE(actions);
    RecordingNotifier notifier;
    EXPECT_EQ(FormatSingle(*ass1(actions->M, 9.6f, 210, 1000, 150, 20, notifier)), "533.2565");
    EXPECT_EQ(FormatSingle(*ass1(11.5f, 9.6f, 210, 200, 200, 25, notifier)), "395.8096");
    EXPECT_EQ(notifier.count, 0);
}

// The first moment whose alphaS, stored as ass1 stores it for fc = 10, b = 1500, h0 = 100,
// equals the target. Near 59.4 the moments are spaced more finely than the alphaS values
// near 0.396, so every alphaS is reached.
float MomentFor(float alphaS)
{
    for (float m = 59.3f;; m = std::nextafter(m, 100.0f))
        if (static_cast<float>(double(m) * 1e6 / (10.0 * 1500 * 100 * 100)) == alphaS)
            return m;
}

TEST(Ass1, TheLimitItselfStillComputesAndTheNextValueIsOverReinforced)
{
    const float limit = 0.396f;
    RecordingNotifier notifier;
    const auto atLimit = ass1(MomentFor(limit), 10, 300, 1500, 115, 0, notifier);
    ASSERT_TRUE(atLimit);
    EXPECT_GT(*atLimit, 0);
    EXPECT_EQ(notifier.count, 0);

    const auto over = ass1(MomentFor(std::nextafter(limit, 1.0f)), 10, 300, 1500, 115, 0, notifier);
    ASSERT_TRUE(over);
    EXPECT_EQ(*over, 0.0f);
    EXPECT_EQ(notifier.count, 1);
}

TEST(Ass1, NegativeMomentGivesNegativeArea)
{
    RecordingNotifier notifier;
    const auto As = ass1(-12.225f, 9.6f, 210, 1000, 150, 20, notifier);
    ASSERT_TRUE(As);
    EXPECT_LT(*As, 0);
    EXPECT_EQ(notifier.count, 0);
}

TEST(Ass1, RefusesSectionsItCannotDivideBy)
{
    struct Case
    {
        const char *name;
        float fc, fy, b, h, bh;
    };
    const Case cases[] = {
        { "zero concrete strength", 0, 210, 1000, 150, 20 },
        { "zero steel strength", 9.6f, 0, 1000, 150, 20 },
        { "zero width", 9.6f, 210, 0, 150, 20 },
        { "zero effective depth", 9.6f, 210, 1000, 35, 20 },
        { "negative effective depth", 9.6f, 210, 1000, 20, 20 },
        { "effective depth not a number", 9.6f, 210, 1000, NAN, 20 },
    };
    for (const Case &c : cases) {
        RecordingNotifier notifier;
        const auto As = ass1(12.225f, c.fc, c.fy, c.b, c.h, c.bh, notifier);
        EXPECT_FALSE(As) << c.name;
        EXPECT_EQ(notifier.count, 0) << c.name;
    }
}

} // namespace
} // namespace quarn
