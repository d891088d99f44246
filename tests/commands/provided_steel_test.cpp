// The steel area and ratio the window's own commands show for a picked bar set, in the window
// held in memory.
#include "commands/provided_steel.h"

#include <gtest/gtest.h>

#include "commands/memory_window.h"

namespace quarn::commands {
namespace {

// What the window's own command shows after a pick of a bar set: the area and ratio fields.
struct PickTexts
{
    std::string area, ratio;
};

// The slab's bar set picked in the window: diameter and spacing texts, thickness text.
PickTexts ProvidedSlab(const char *d, const char *s, const char *h)
{
    MemoryWindow window;
    window.enter(Field::Combo7, d);
    window.enter(Field::Combo6, s);
    window.enter(Field::Texthd, h);
    ProvidedSlabSteel(window);
    return { window.shown(Field::Text10), window.shown(Field::Textjspjl) };
}

TEST(ProvidedSlabSteel, ReproducesTheBarSetTable)
{
    struct Case
    {
        const char *d, *s, *h, *area, *ratio;
    };
    const Case cases[] = {
        { "6", "100", "150", "282.6", "0.19" },
        { "08", "150", "150", "334.9333", "0.22" },
        { "10", "200", "150", "392.5", "0.26" },
        { "12", "100", "150", "1130.4", "0.75" },
        { "14", "100", "150", "1538.6", "01.03" },
        { "18", "100", "150", "2543.4", "01.7" },
        { "6", "100", "120", "282.6", "0.24" },
        { "10", "150", "150", "523.3333", "0.35" },
        { "0", "100", "150", "0", "00" },
    };
    for (const Case &c : cases) {
        const PickTexts t = ProvidedSlab(c.d, c.s, c.h);
        EXPECT_EQ(t.area, c.area) << c.d << "@" << c.s;
        EXPECT_EQ(t.ratio, c.ratio) << c.d << "@" << c.s;
    }
}

// The command reads the area back from its text, as the field shows it.
PickTexts ProvidedBeam(const char *n, const char *d, const char *H, const char *cb, const char *B)
{
    MemoryWindow window;
    window.enter(Field::Combo8, n);
    window.enter(Field::Combo5, d);
    window.enter(Field::Combo4, H);
    window.enter(Field::Text8, cb);
    window.enter(Field::Combo3, B);
    ProvidedBeamSteel(window);
    return { window.shown(Field::Text11), window.shown(Field::Text9) };
}

TEST(ProvidedBeamSteel, ReproducesTheBarSetTable)
{
    struct Case
    {
        const char *n, *d, *cb, *area, *ratio;
    };
    const Case cases[] = {
        { "2", "12", "25", "226.08", ".69" },
        { "02", "14", "25", "307.72", ".93" },
        { "02", "16", "25", "401.92", "1.22" },
        { "03", "25", "25", "1471.875", "4.46" },
        { "06", "25", "25", "2943.75", "8.92" },
        { "3.5", "12", "25", "452.16", "1.37" }, // 3.5 bars count as 4
        { "2.5", "12", "25", "226.08", ".69" }, // 2.5 bars count as 2
        { "2", "12", "200", "226.08", "-11.3" }, // negative effective depth is shown as it is
        { "2", "0", "25", "0", "0" },
    };
    for (const Case &c : cases) {
        const PickTexts t = ProvidedBeam(c.n, c.d, "200", c.cb, "200");
        EXPECT_EQ(t.area, c.area) << c.n << "x" << c.d;
        EXPECT_EQ(t.ratio, c.ratio) << c.n << "x" << c.d;
    }
}

} // namespace
} // namespace quarn::commands
