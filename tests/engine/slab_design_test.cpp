/*
 * Exercises the slab design, either as a whole through SlabSteps or one step at a time where a
 * test needs only the loads or its own strengths. Loads come first, then the grade lookup, then
 * the steel, and the first failure ends the run. An over-reinforced slab is a success with one
 * notification, while a refused one is an error with none, so the tests check result and count
 * together.
 */
#include "engine/slab_design.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/engine/default_inputs.h"
#include "tests/engine/design_steps.h"
#include "tests/engine/recording_notifier.h"
#include "text/number_text.h"

namespace quarn {
namespace {

using testing::DefaultSlab;
using testing::RecordingNotifier;
using testing::SlabSteps;

TEST(SlabDesign, ReproducesTheDefaultExample)
{
    RecordingNotifier notifier;
    const auto r = SlabSteps(DefaultSlab(), notifier);
    ASSERT_TRUE(r) << r.error().message;
    // 1.2 × 5 + 1.4 × 3 = 10.2 and 1.35 × 5 + 0.98 × 3 = 9.69; qd is the larger.
    EXPECT_EQ(FormatSingle(r->actions.q1), "10.2");
    EXPECT_EQ(FormatSingle(r->actions.q2), "9.69");
    EXPECT_EQ(FormatSingle(r->actions.qd), "10.2");
    EXPECT_EQ(r->strengths.fc, 9.6f);
    EXPECT_EQ(r->strengths.ft, 1.1f);
    EXPECT_EQ(r->strengths.fy, 210.0f);
    // In percent: 45 × 1.1 / 210 = .2357143, above the 0.2 floor, so the note names the formula.
    EXPECT_EQ(FormatSingle(r->steel.rhoMin), ".2357143");
    EXPECT_EQ(r->steel.rhoMinNote, "45ft/fy");
    EXPECT_EQ(FormatSingle(r->steel.rho), ".4266052");
    EXPECT_EQ(notifier.count, 0);
}

TEST(SlabDesign, EqualCombinationsTakeThatValue)
{
    // 1.2 g + 1.4 q = 1.35 g + 0.98 q when 0.42 q = 0.15 g: g = 14, q = 5 gives 23.8 both.
    const auto actions = ComputeSlabActions({ 14, 5, 1, 150, 20, 0, "C20", "HPB235" });
    ASSERT_TRUE(actions);
    EXPECT_EQ(actions->qd, actions->q1);
    EXPECT_EQ(FormatSingle(actions->qd), "23.8");
}

TEST(SlabDesign, MinimumRatioExactlyAtTheFloorTakesTheFloorNote)
{
    // 1.0 × 45 / 225 stores exactly the 32-bit 0.2: the floor wins the tie.
    const SlabInputs in = DefaultSlab();
    const auto actions = ComputeSlabActions(in);
    ASSERT_TRUE(actions);
    RecordingNotifier notifier;
    // Strengths are given by hand, without the grade lookup, to get an ft and fy that meet the
    // floor exactly.
    const auto steel = ComputeSlabSteel(in, *actions, Strengths { 9.6f, 1.0f, 225.0f }, notifier);
    ASSERT_TRUE(steel);
    EXPECT_EQ(steel->rhoMin, 0.2f);
    // Both candidates are 0.2, so only the note shows which one was taken.
    EXPECT_EQ(steel->rhoMinNote, "0.2%");
}

TEST(SlabDesign, OverReinforcedSlabCarriesOnWithZeroSteel)
{
    RecordingNotifier notifier;
    // q1 is 1.2 × 50 + 1.4 × 30 = 102, ten times the default, on twice the span; alphaS ends far
    // above the 0.396 limit.
    const auto r = SlabSteps({ 50, 30, 3, 150, 20, 0.5f, "C20", "HPB235" }, notifier);
    ASSERT_TRUE(r);
    EXPECT_EQ(notifier.count, 1);
    EXPECT_EQ(r->steel.As, 0.0f);
    EXPECT_EQ(r->steel.rho, 0.0f);
}

TEST(SlabDesign, StopsWithAMessageNamingTheCause)
{
    struct Case
    {
        const char *name;
        SlabInputs in;
        // Text the message must contain, so that an error with another cause does not pass.
        const char *mentions;
    };
    // The other inputs in a row stay at their defaults, so no other cause can fail first. The two
    // cover rows leave effective depths of 35 - 20 - 15 = 0 and 150 - 200 - 15 = -65.
    const Case cases[] = {
        { "lower-case concrete grade", { 5, 3, 1.5f, 150, 20, 0.5f, "c20", "HPB235" }, "c20" },
        { "grade beyond the table", { 5, 3, 1.5f, 150, 20, 0.5f, "C40", "HPB235" }, "C40" },
        { "lower-case steel grade", { 5, 3, 1.5f, 150, 20, 0.5f, "C20", "hpb235" }, "hpb235" },
        { "cover swallows the depth", { 5, 3, 1.5f, 35, 20, 0.5f, "C20", "HPB235" }, "有效高度" },
        { "cover beyond the thickness", { 5, 3, 1.5f, 150, 200, 0.5f, "C20", "HPB235" },
            "有效高度" },
        { "load beyond float range", { 3e38f, 3e38f, 1.5f, 150, 20, 0.5f, "C20", "HPB235" },
            "超出数值范围" },
        { "moment beyond float range", { 5, 3, 1e30f, 150, 20, 0.5f, "C20", "HPB235" },
            "超出数值范围" },
    };
    for (const Case &c : cases) {
        RecordingNotifier notifier;
        const auto r = SlabSteps(c.in, notifier);
        ASSERT_FALSE(r) << c.name;
        EXPECT_NE(r.error().message.find(c.mentions), std::string::npos)
            << c.name << ": " << r.error().message;
        EXPECT_EQ(notifier.count, 0) << c.name;
    }
}

TEST(Max, ReturnsTheFirstOnATie)
{
    EXPECT_EQ((max)(1, 2), 2);
    EXPECT_EQ((max)(2, 1), 2);
    // -0.0f equals 0.0f, so only the sign bit tells which argument came back.
    EXPECT_TRUE(std::signbit((max)(-0.0f, 0.0f)));
}

} // namespace
} // namespace quarn
