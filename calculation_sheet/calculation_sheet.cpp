/*
 * Writes the slab and beam sections of the calculation sheet as text, from inputs and results that
 * are already computed. Each section builds its lines with Line and F and hands them to JoinLines.
 * The slab section ends without a line break and the beam section opens with two, so the beam text
 * can follow the slab text directly.
 */
#include "calculation_sheet/calculation_sheet.h"

#include <initializer_list>
#include <string_view>

#include "text/number_text.h"

namespace quarn {
namespace {

// Joins the lines of a section with CRLF, with none after the last.
std::string JoinLines(std::initializer_list<std::string> lines)
{
    std::string text;
    // A flag rather than a test for empty text, because an empty first line must still be followed
    // by its CRLF. An empty string between two others gives a blank line.
    bool first = true;
    for (const std::string &line : lines) {
        if (!first)
            text += kCrlf;
        text += line;
        first = false;
    }
    return text;
}

std::string F(float x)
{
    return FormatSingle(x);
}

// The pieces of one line, with nothing between them.
std::string Line(std::initializer_list<std::string_view> pieces)
{
    // The pieces may view temporaries, such as the strings F returns, which die at the end of the
    // calling expression, so their characters are copied here.
    std::string line;
    for (const std::string_view piece : pieces)
        line.append(piece);
    return line;
}

} // namespace

std::string SlabSection(const SlabInputs &in, const SlabResults &results)
{
    const SlabActions &a = results.actions;
    const SlabSteel &s = results.steel;
    // Thickness less cover, computed for the sheet only: the design itself uses other offsets.
    const float hMinusC = static_cast<float>(double(in.h) - in.c);
    // With h 120 and c 20 the h0 line shows 100. The two ratio lines put a literal 0 directly
    // before the formatted number.
    return JoinLines({
        "1.荷载组合：",
        "",
        "组合一:1.2恒+1.4活",
        Line({ "  1.2x", F(in.g), "+1.4x", F(in.q), "=", F(a.q1), "kn/m" }),
        "",
        "组合二:1.35恒+0.7x1.4活",
        Line({ "  1.35x", F(in.g), "+0.7x1.4x", F(in.q), "=", F(a.q2), "kn/m" }),
        "",
        Line({ "取q=", F(a.qd), "kn/m" }),
        "",
        "2.计算",
        "",
        Line({ "M=1/2ql2+1.2pl=", F(a.M), "kn m" }),
        "",
        Line({ "V=ql=", F(a.V), "kn" }),
        "",
        "3.配筋计算：",
        "",
        Line({ "fc=", F(results.strengths.fc), "Mpa   fy=", F(results.strengths.fy), "Mpa" }),
        "",
        Line({ "h0=h-a=", F(in.h), "-", F(in.c), "= ", F(hMinusC), "mm" }),
        "",
        Line({ "as=", F(s.As), "mm2" }),
        "",
        Line({ "理论配筋率：=max(0.45ft/fy,0.20)=0", F(s.rhoMin) }),
        "",
        Line({ "实际配筋率：=as/bh0=0", F(s.rho) }),
    });
}

std::string BeamSection(const BeamInputs &in, const BeamResults &results)
{
    const BeamActions &a = results.actions;
    // The first CRLF ends the last line before this section, the second leaves a blank line.
    std::string section = Line({ kCrlf, kCrlf });
    section += JoinLines({
        "二、雨篷梁计算",
        Line(
            { "b=", F(MetresToMillimetres(in.b)), "mm   h=", F(MetresToMillimetres(in.hb)), "mm" }),
        "",
        "雨篷梁上均布荷载=雨篷板传来+1.2雨篷自重+1.2上部荷载",
        "",
        Line({ "=", F(in.vl), "+1.2 *", F(a.gb), "+1.2 *", F(in.Pa), "=", F(a.qb), "(kn/m)" }),
        "",
        "跨中弯矩",
        Line({ "M=1/8ql2=1/8x", F(a.qb), "x", F(in.L0), "x", F(in.L0), "=", F(a.Mb), "kn.m" }),
        "",
        Line({ "配筋面积As=", F(results.Asb), "mm2" }),
    });
    return section;
}

} // namespace quarn
