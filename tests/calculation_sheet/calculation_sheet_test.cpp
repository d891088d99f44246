/*
 * Designs a slab and a beam, renders both as calculation sheet text, and compares that text with a
 * stored sheet or with single expected lines. Sheet chains the steps: the slab result feeds the
 * beam inputs, and the two sections are then joined in that order. Lines cuts the result at each
 * CRLF so that tests can count lines or pick one out.
 */
#include "calculation_sheet/calculation_sheet.h"

#include <fstream>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/default_inputs.h"
#include "tests/engine/design_steps.h"
#include "tests/engine/recording_notifier.h"
#include "text/number_text.h"

namespace quarn {
namespace {

using testing::BeamSteps;
using testing::DefaultBeam;
using testing::DefaultSlab;
using testing::RecordingNotifier;
using testing::SlabSteps;

std::string ReadFixture(const std::string &name)
{
    // Binary mode keeps the CRLFs of the fixture; text mode on Windows would turn them into bare
    // line feeds and break the byte comparison. A file that cannot be opened reads as an empty
    // text.
    std::ifstream file(std::string(QUARN_TEST_DATA) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string &sheet)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = sheet.find(kCrlf, start)) != std::string::npos;
         start = end + kCrlf.size())
        lines.push_back(sheet.substr(start, end - start));
    // What follows the last CRLF is a line too, even when empty: 26 breaks give 27 lines.
    lines.push_back(sheet.substr(start));
    return lines;
}

// Slab section, then the beam designed on the slab's shear and concrete strength.
std::string Sheet(const SlabInputs &slabIn, BeamInputs beamIn, RecordingNotifier &notifier)
{
    const auto slab = SlabSteps(slabIn, notifier);
    EXPECT_TRUE(slab);
    // beamIn is a copy, so the caller's inputs keep their own shear and strength. BeamSection
    // below prints the same values the beam was designed with.
    beamIn.vl = slab->actions.V;
    beamIn.fca = slab->strengths.fc;
    const auto beam = BeamSteps(beamIn, notifier);
    EXPECT_TRUE(beam);
    return SlabSection(slabIn, *slab) + BeamSection(beamIn, *beam);
}

TEST(CalculationSheet, DefaultInputsGiveTheWholeSheetByteForByte)
{
    RecordingNotifier notifier;
    const std::string sheet = Sheet(DefaultSlab(), DefaultBeam(), notifier);
    EXPECT_EQ(sheet, ReadFixture("default_sheet.txt"));
    EXPECT_EQ(Lines(sheet).size(), 39u);
}

TEST(CalculationSheet, SlabSectionHasTwentySevenLinesAndTheBeamSectionStartsWithAnEmptyLine)
{
    RecordingNotifier notifier;
    const auto slab = SlabSteps(DefaultSlab(), notifier);
    const std::string section = SlabSection(DefaultSlab(), *slab);
    EXPECT_EQ(Lines(section).size(), 27u);
    EXPECT_NE(section.substr(section.size() - 2), "\r\n");
    const auto beam = BeamSteps(DefaultBeam(), notifier);
    EXPECT_EQ(BeamSection(DefaultBeam(), *beam).substr(0, 4), "\r\n\r\n");
}

TEST(CalculationSheet, LinesFollowTheValues)
{
    struct Case
    {
        const char *name;
        SlabInputs slab;
        BeamInputs beam;
        std::size_t line; // 1-based
        const char *text;
    };
    BeamInputs longSpan = DefaultBeam();
    longSpan.L0 = 6;
    // The slab ratio follows a literal 0: 2.279291 shows as 02.279291, and a zero ratio as 00.
    // With L0 = 6 the beam moment is 23 x 36 / 8 = 103.5.
    const Case cases[] = {
        { "typed 5.00 shows as 5",
            { ParseSingle("5.00").value(), 3, 1.5f, 150, 20, 0.5f, "C20", "HPB235" }, DefaultBeam(),
            4, "  1.2x5+1.4x3=10.2kn/m" },
        { "floor governs", { 5, 3, 1.5f, 150, 20, 0.5f, "C20", "HRB400" }, DefaultBeam(), 25,
            "理论配筋率：=max(0.45ft/fy,0.20)=0.2" },
        { "ratio above one per cent", { 30, 20, 1.5f, 150, 20, 0.5f, "C30", "HRB335" },
            DefaultBeam(), 27, "实际配筋率：=as/bh0=02.279291" },
        { "over-reinforced slab area", { 50, 30, 3, 150, 20, 0.5f, "C20", "HPB235" }, DefaultBeam(),
            23, "as=0mm2" },
        { "over-reinforced slab ratio", { 50, 30, 3, 150, 20, 0.5f, "C20", "HPB235" },
            DefaultBeam(), 27, "实际配筋率：=as/bh0=00" },
        { "over-reinforced beam", DefaultSlab(), longSpan, 39, "配筋面积As=0mm2" },
        { "beam line load", DefaultSlab(), longSpan, 37, "M=1/8ql2=1/8x23x6x6=103.5kn.m" },
    };
    for (const Case &c : cases) {
        RecordingNotifier notifier;
        const auto lines = Lines(Sheet(c.slab, c.beam, notifier));
        ASSERT_EQ(lines.size(), 39u) << c.name;
        EXPECT_EQ(lines[c.line - 1], c.text) << c.name;
    }
}

} // namespace
} // namespace quarn
