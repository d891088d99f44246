// The texts Calculate leaves in the slab's result fields, run in the window held in memory: how
// each field rounds its value and which ratios carry a "0" in front.
#include <string>

#include <gtest/gtest.h>

#include "commands/calculate.h"
#include "commands/memory_window.h"
#include "commands/message_texts.h"

namespace quarn::commands {
namespace {

// The slab's inputs as the engineer types them: g, q, L, h, c, P and the two grades.
struct SlabEntries
{
    const char *g, *q, *L, *h, *c, *P, *concrete, *steel;
};

void Enter(MemoryWindow &window, const SlabEntries &e)
{
    for (const auto &[field, text] :
        { std::pair { Field::Texthengz, e.g }, { Field::Texthuoz, e.q }, { Field::Textlen, e.L },
            { Field::Texthd, e.h }, { Field::Textbhc, e.c }, { Field::Textjz, e.P },
            { Field::Combo1, e.concrete }, { Field::Combo2, e.steel } })
        window.enter(field, text);
}

TEST(CalculateTexts, ReproduceTheDefaultExample)
{
    MemoryWindow window;
    Calculate(window);
    EXPECT_EQ(window.shown(Field::Text6), "12.225");
    EXPECT_EQ(window.shown(Field::Text7), "15.8");
    EXPECT_EQ(window.shown(Field::Textas), "533.2565");
    EXPECT_EQ(window.shown(Field::Textjspjl), "0.43");
    EXPECT_EQ(window.shown(Field::Textro), "0.24");
    EXPECT_EQ(window.boxesTitled(kOverReinforced.title), 0);
}

TEST(CalculateTexts, FollowTheInputs)
{
    struct Case
    {
        const char *name;
        SlabEntries in;
        const char *moment, *shear, *steelArea, *actualRatio, *minimumRatio, *note;
    };
    const Case cases[] = {
        { "no length", { "5", "3", "0", "150", "20", "0.5", "C20", "HPB235" }, "0", ".5", "0", "00",
            "0.24", "45ft/fy" },
        { "no tip load", { "5", "3", "1.5", "150", "20", "0", "C20", "HPB235" }, "11.475", "15.3",
            "498.8204", "0.4", "0.24", "45ft/fy" },
        { "floor governs", { "5", "3", "1.5", "150", "20", "0.5", "C20", "HRB400" }, "12.225",
            "15.8", "311.0663", "0.25", "0.2", "0.2%" },
        { "ratio above one per cent", { "30", "20", "1.5", "150", "20", "0.5", "C30", "HRB335" },
            "72.75", "96.5", "2849.113", "02.28", "0.21", "45ft/fy" },
    };
    for (const Case &c : cases) {
        MemoryWindow window;
        Enter(window, c.in);
        Calculate(window);
        EXPECT_EQ(window.shown(Field::Text6), c.moment) << c.name;
        EXPECT_EQ(window.shown(Field::Text7), c.shear) << c.name;
        EXPECT_EQ(window.shown(Field::Textas), c.steelArea) << c.name;
        EXPECT_EQ(window.shown(Field::Textjspjl), c.actualRatio) << c.name;
        EXPECT_EQ(window.shown(Field::Textro), c.minimumRatio) << c.name;
        EXPECT_EQ(window.toolTip(Field::Textro), c.note) << c.name;
    }
}

TEST(CalculateTexts, OverReinforcedSlabShowsZeroSteel)
{
    MemoryWindow window;
    Enter(window, { "50", "30", "3", "150", "20", "0.5", "C20", "HPB235" });
    // A short beam span keeps the beam under its limit, so that the one box is the slab's.
    window.enter(Field::Text2, "0.5");
    Calculate(window);
    EXPECT_EQ(window.boxesTitled(kOverReinforced.title), 1);
    EXPECT_EQ(window.shown(Field::Textas), "0");
    EXPECT_EQ(window.shown(Field::Textjspjl), "00");
}

} // namespace
} // namespace quarn::commands
