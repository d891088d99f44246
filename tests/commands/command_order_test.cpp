// Each command reads, writes and shows its boxes in a fixed order; the window only lends it its
// fields. The order is recorded in the window held in memory and compared step by step.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands/calculate.h"
#include "commands/grade_check.h"
#include "commands/memory_window.h"
#include "commands/provided_steel.h"
#include "commands/thickness_from_length.h"

namespace quarn::commands {
namespace {

using Kind = MemoryWindow::Event::Kind;

// One step as a line: "read Texthengz", "write Text6 12.225", "tooltip Textro 45ft/fy",
// "box 错误 请先清空结果！". The sheet's text is left out of its write.
std::vector<std::string> Steps(const MemoryWindow &window)
{
    // Builds one line per recorded event in recording order, so two runs can be compared as plain
    // string vectors and a mismatch prints readably.
    std::vector<std::string> steps;
    for (const MemoryWindow::Event &event : window.events()) {
        // The field is optional, and dereferencing an empty one would be undefined, so an event
        // without a field gets an empty name.
        const std::string name(event.field ? NameOf(*event.field) : "");
        switch (event.kind) {
        case Kind::Read:
            steps.push_back("read " + name);
            break;
        case Kind::Write:
            // The space stays even when the written text is empty, so clearing a result reads
            // "write Text6 " with a trailing blank; expected steps must keep that blank. For jss
            // neither the space nor the text is added, so its step is just "write jss".
            steps.push_back("write " + name + (event.field == Field::jss ? "" : " " + event.text));
            break;
        case Kind::ToolTip:
            steps.push_back("tooltip " + name + " " + event.text);
            break;
        case Kind::Box:
            steps.push_back("box " + event.title + " " + event.text);
            break;
        }
    }
    return steps;
}

// Must stay defined above kOrderCases, whose initializer copies it: within one source file such
// objects are initialized from top to bottom.
const std::vector<std::string> kSlabInputReads = { "read Texthengz", "read Texthuoz",
    "read Textlen", "read Texthd", "read Textbhc", "read Textjz" };

// Takes the first list by value, so appending to it leaves the shared kSlabInputReads unchanged
// for the next case.
std::vector<std::string> Join(std::vector<std::string> first, const std::vector<std::string> &then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

struct OrderCase
{
    const char *name;
    // Typed after the before step has run and ahead of the recording, so these texts replace
    // whatever that step left in the same fields.
    std::vector<std::pair<Field, const char *>> entered;
    // Runs before the recording starts, to bring the window into the state the case needs.
    std::function<void(MemoryWindow &)> before;
    // Called without a check, so every case has to set it; an empty std::function would throw.
    // Only the before step may be left empty.
    std::function<void(MemoryWindow &)> command;
    // The complete expected sequence in the format of Steps, not a selection of it.
    std::vector<std::string> steps;
};

// A case prints as its name, in a failure report and in the test's name.
void PrintTo(const OrderCase &c, std::ostream *out)
{
    *out << c.name;
}

// Leaves a finished calculation in the window, so that a following Calculate finds results shown
// and stops at its box after reading Text6.
void Calculated(MemoryWindow &w)
{
    Calculate(w);
}

// Where a command stops early, the list ends at its box, which also proves that nothing is written
// afterwards. The over-reinforced slab is different: its box is followed by the ratios, a steel
// area of 0 and the whole beam part. In the thickness cases a length of 1.25 gives 125, a factor
// of 100; 327.68 would give 32768, one above the largest signed 16-bit value, so only the read is
// expected.
const OrderCase kOrderCases[] = {
    { "CalculateOnTheDefaults", {}, {}, Calculate,
        Join(kSlabInputReads,
            { "read Text6", "write Text6 12.225", "write Text7 15.8", "read Combo1", "read Combo2",
                "tooltip Textro 45ft/fy", "write Textjspjl 0.43", "write Textro 0.24",
                "write Textas 533.2565", "write jss", "read Combo3", "read Combo4", "read Text2",
                "read Text4", "write Text3 11.5", "read Text8", "write Text5 395.8096", "read jss",
                "write jss" }) },
    { "CalculateWhileResultsAreShown", {}, Calculated, Calculate,
        Join(kSlabInputReads, { "read Text6", "box 错误 请先清空结果！" }) },
    { "CalculateStopsAtASlabInputBeforeTheGuard", { { Field::Textlen, "1.5.0" } }, Calculated,
        Calculate,
        { "read Texthengz", "read Texthuoz", "read Textlen",
            "box 输入错误 “雨篷出挑长度(m)”中的内容不是有效的数字，请重新输入。" } },
    { "OverReinforcedSlabBoxBeforeTheRatios", { { Field::Texthd, "60" } }, {}, Calculate,
        Join(kSlabInputReads,
            { "read Text6", "write Text6 12.225", "write Text7 15.8", "read Combo1", "read Combo2",
                "box 超筋信息 超筋，请修改梁板截面！", "tooltip Textro 45ft/fy",
                "write Textjspjl 00", "write Textro 0.24", "write Textas 0", "write jss",
                "read Combo3", "read Combo4", "read Text2", "read Text4", "write Text3 11.5",
                "read Text8", "write Text5 395.8096", "read jss", "write jss" }) },
    { "BeamCoverReadAfterTheBeamMoment", { { Field::Text8, "25mm" } }, {}, Calculate,
        Join(kSlabInputReads,
            { "read Text6", "write Text6 12.225", "write Text7 15.8", "read Combo1", "read Combo2",
                "tooltip Textro 45ft/fy", "write Textjspjl 0.43", "write Textro 0.24",
                "write Textas 533.2565", "write jss", "read Combo3", "read Combo4", "read Text2",
                "read Text4", "write Text3 11.5", "read Text8",
                "box 输入错误 “保护层厚度(mm)”中的内容不是有效的数字，请重新输入。" }) },
    { "ClearEmptiesTheSlabResultsThenTheSheet", {}, Calculated, Clear,
        { "write Text6 ", "write Text7 ", "write Textas ", "write Textjspjl ", "write Textro ",
            "write jss" } },
    { "SlabPickWritesTheAreaBeforeReadingTheThickness", {}, {}, ProvidedSlabSteel,
        { "read Combo7", "read Combo6", "write Text10 282.6", "read Texthd",
            "write Textjspjl 0.19" } },
    { "SlabPickOnAnEmptyThickness", { { Field::Texthd, "" } }, {}, ProvidedSlabSteel,
        { "read Combo7", "read Combo6", "write Text10 282.6", "read Texthd",
            "box 输入错误 “雨逢板厚度(mm)”中的内容不是有效的数字，请重新输入。" } },
    { "BeamPickReadsTheShownAreaBack", {}, {}, ProvidedBeamSteel,
        { "read Combo8", "read Combo5", "write Text11 226.08", "read Combo4", "read Text8",
            "read Combo3", "read Text11", "write Text9 .69" } },
    { "BeamPickNamesTheListOfItsBarCount", { { Field::Combo8, "two" } }, {}, ProvidedBeamSteel,
        { "read Combo8", "box 输入错误 “梁实配钢筋根数”中的内容不是有效的数字，请重新输入。" } },
    { "ThicknessFollowsTheLength", { { Field::Textlen, "1.25" } }, {}, ThicknessFromLength,
        { "read Textlen", "write Texthd 125" } },
    { "ThicknessBeyondSixteenBitsLeavesTheField", { { Field::Textlen, "327.68" } }, {},
        ThicknessFromLength, { "read Textlen" } },
    { "RefusedGradeIsResetBeforeTheBox", { { Field::Combo1, "C45" } }, {},
        [](MemoryWindow &w) { GradeCheck(w, kGradeLists[0]); },
        { "read Combo1", "write Combo1 C20", "box 输入错误 请正确输入!" } },
    { "AcceptedGradeOnlyReads", { { Field::Combo2, "hrb400" } }, {},
        [](MemoryWindow &w) { GradeCheck(w, kGradeLists[1]); }, { "read Combo2" } },
};

class CommandOrder : public ::testing::TestWithParam<OrderCase>
{
};

TEST_P(CommandOrder, StepsInTheirOrder)
{
    const OrderCase &c = GetParam();
    MemoryWindow window;
    if (c.before)
        c.before(window);
    // Has to follow the before step: with "1.5.0" typed first, the preparing Calculate would
    // itself stop at the length, and the case would no longer show that a bad input is reported
    // ahead of the guard on shown results.
    for (const auto &[field, text] : c.entered)
        window.enter(field, text);
    // Drops what the preparation recorded, leaving only the steps of the command under test.
    window.forgetEvents();
    c.command(window);
    // Compares whole vectors, so an extra, missing or swapped step fails the case.
    EXPECT_EQ(Steps(window), c.steps);
}

// GoogleTest builds the test name from the case name, which therefore has to be unique and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Commands, CommandOrder, ::testing::ValuesIn(kOrderCases),
    [](const ::testing::TestParamInfo<OrderCase> &info) { return std::string(info.param.name); });

// A failure message names the field as its caption reads; the lists of a bar set share one
// caption and "As(mm2)" stands twice, so those names say which field is meant.
TEST(FieldNames, MessagesNameTheFieldByItsCaption)
{
    const std::pair<Field, const char *> names[] = {
        { Field::Texthd, "雨逢板厚度(mm)" },
        { Field::Combo4, "雨篷梁高h(mm)" },
        { Field::Combo7, "板实配钢筋直径(mm)" },
        { Field::Combo6, "板实配钢筋间距(mm)" },
        { Field::Combo8, "梁实配钢筋根数" },
        { Field::Combo5, "梁实配钢筋直径(mm)" },
        { Field::Text11, "梁实配钢筋面积As(mm2)" },
        { Field::jss, "jss" },
    };
    // The field's own name is added to the failure because a caption alone may not tell which
    // field was meant.
    for (const auto &[field, name] : names)
        EXPECT_EQ(MessageNameOf(field), name) << NameOf(field);
}

} // namespace
} // namespace quarn::commands
