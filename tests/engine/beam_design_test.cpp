/*
 * Runs the beam design on the window's default inputs or on copies with a value changed, and
 * checks the results as formatted text or the message of the step that stopped. BeamSteps feeds
 * the computed actions to the steel step, and a fresh notifier in each run counts the
 * over-reinforcement notices. One test checks the unit conversion alone.
 */
#include "engine/beam_design.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/engine/default_inputs.h"
#include "tests/engine/design_steps.h"
#include "tests/engine/recording_notifier.h"
#include "text/number_text.h"

namespace quarn {
namespace {

using testing::BeamSteps;
using testing::DefaultBeam;
using testing::RecordingNotifier;

TEST(BeamDesign, ReproducesTheDefaultExample)
{
    RecordingNotifier notifier;
    const auto r = BeamSteps(DefaultBeam(), notifier);
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_EQ(FormatSingle(r->actions.gb), "1");
    EXPECT_EQ(FormatSingle(r->actions.qb), "23");
    EXPECT_EQ(FormatSingle(r->actions.Mb), "11.5");
    EXPECT_EQ(FormatSingle(r->Asb), "395.8096");
    EXPECT_EQ(notifier.count, 0);
}

TEST(BeamDesign, ListSizesComeBackExactlyAfterTheMetreRoundTrip)
{
    for (const float mm : { 200.f, 240.f, 250.f, 300.f, 350.f, 370.f, 400.f, 450.f, 500.f, 550.f })
        EXPECT_EQ(MetresToMillimetres(MillimetresToMetres(mm)), mm) << mm;
}

TEST(BeamDesign, OverReinforcedBeamCarriesOnWithZeroSteel)
{
    BeamInputs in = DefaultBeam();
    // The moment grows from 23 × 2² / 8 = 11.5 to 23 × 6² / 8 = 103.5, more than the section can
    // take. That gives one notice and a zero area, not an error.
    in.L0 = 6;
    RecordingNotifier notifier;
    const auto r = BeamSteps(in, notifier);
    ASSERT_TRUE(r);
    EXPECT_EQ(notifier.count, 1);
    EXPECT_EQ(r->Asb, 0.0f);
    EXPECT_EQ(FormatSingle(r->actions.Mb), "103.5");
}

TEST(BeamDesign, StopsWithAMessageNamingTheCause)
{
    struct Case
    {
        const char *name;
        BeamInputs in;
        const char *mentions;
    };
    BeamInputs zeroWidth = DefaultBeam();
    zeroWidth.b = 0;
    BeamInputs shallow = DefaultBeam();
    // Leaves h0 = 200 - 185 - 15 = 0.
    shallow.cb = 185;
    BeamInputs noConcrete = DefaultBeam(15.8f, 0);
    BeamInputs hugeSpan = DefaultBeam();
    // The span enters the moment squared, and 1e30² is far past the 32-bit limit of about 3.4e38.
    hugeSpan.L0 = 1e30f;
    const Case cases[] = {
        { "zero width", zeroWidth, "雨篷梁：截面宽度b为零" },
        { "no effective depth", shallow, "雨篷梁：有效高度h0" },
        { "no concrete strength", noConcrete, "雨篷梁：混凝土强度设计值fc为零" },
        { "moment overflows", hugeSpan, "计算结果跨中弯矩超出数值范围" },
    };
    for (const Case &c : cases) {
        RecordingNotifier notifier;
        const auto r = BeamSteps(c.in, notifier);
        ASSERT_FALSE(r) << c.name;
        EXPECT_NE(r.error().message.find(c.mentions), std::string::npos)
            << c.name << ": " << r.error().message;
        EXPECT_EQ(notifier.count, 0) << c.name;
    }
}

} // namespace
} // namespace quarn
