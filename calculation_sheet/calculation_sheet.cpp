/*
 * Turns finished design results into the text of the calculation sheet, one section for the slab
 * and one for the beam. Each numeric line is assembled from labels and formatted figures, and the
 * lines are then joined with CRLF. Nothing is designed here and no state is kept. Calculate writes
 * the slab section first, and the beam section is later appended to it.
 */
#include "calculation_sheet/calculation_sheet.h"

#include <initializer_list>
#include <string_view>

#include "text/number_text.h"
#include "text/ratio_text.h"

namespace quarn {
namespace {

// Joins the lines of a section with CRLF, with none after the last.
std::string JoinLines(std::initializer_list<std::string> lines)
{
    std::string text;
    // A flag rather than a test for empty text, because an empty first line must still be followed
    // by its CRLF: "", "a" gives CRLF then a.
    bool first = true;
    for (const std::string &line : lines) {
        if (!first)
            text += kCrlf;
        text += line;
        first = false;
    }
    return text;
}

// The pieces of one line, with nothing between them.
std::string Line(std::initializer_list<std::string_view> pieces)
{
    // Pieces may view temporaries made in the caller's braces; those live until the call's full
    // expression ends, and the returned string owns its copy.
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
    // The ratios stand unrounded here, whereas ActualRatioText and MinimumRatioText round them to
    // two decimals for the fields.
    return JoinLines({
        "1.荷载组合：",
        "",
        "组合一:1.2恒+1.4活",
        Line({ "  1.2x", FormatSingle(in.g), "+1.4x", FormatSingle(in.q), "=", FormatSingle(a.q1),
            "kn/m" }),
        "",
        "组合二:1.35恒+0.7x1.4活",
        Line({ "  1.35x", FormatSingle(in.g), "+0.7x1.4x", FormatSingle(in.q), "=",
            FormatSingle(a.q2), "kn/m" }),
        "",
        Line({ "取q=", FormatSingle(a.qd), "kn/m" }),
        "",
        "2.计算",
        "",
        Line({ "M=1/2ql2+1.2pl=", FormatSingle(a.M), "kn m" }),
        "",
        Line({ "V=ql=", FormatSingle(a.V), "kn" }),
        "",
        "3.配筋计算：",
        "",
        Line({ "fc=", FormatSingle(results.strengths.fc),
            "Mpa   fy=", FormatSingle(results.strengths.fy), "Mpa" }),
        "",
        Line({ "h0=h-a=", FormatSingle(in.h), "-", FormatSingle(in.c), "= ", FormatSingle(hMinusC),
            "mm" }),
        "",
        Line({ "as=", FormatSingle(s.As), "mm2" }),
        "",
        Line({ "理论配筋率：=max(0.45ft/fy,0.20)=", ZeroPrefixed(FormatSingle(s.rhoMin)) }),
        "",
        Line({ "实际配筋率：=as/bh0=", ZeroPrefixed(FormatSingle(s.rho)) }),
    });
}

std::string BeamSection(const BeamInputs &in, const BeamResults &results)
{
    const BeamActions &a = results.actions;
    std::string section = Line({ kCrlf, kCrlf });
    // The beam inputs hold metres, so width and height are turned back into millimetres: 240 from
    // the list is held as about 0.24.
    section += JoinLines({
        "二、雨篷梁计算",
        Line({ "b=", FormatSingle(MetresToMillimetres(in.b)),
            "mm   h=", FormatSingle(MetresToMillimetres(in.hb)), "mm" }),
        "",
        "雨篷梁上均布荷载=雨篷板传来+1.2雨篷自重+1.2上部荷载",
        "",
        Line({ "=", FormatSingle(in.vl), "+1.2 *", FormatSingle(a.gb), "+1.2 *",
            FormatSingle(in.Pa), "=", FormatSingle(a.qb), "(kn/m)" }),
        "",
        "跨中弯矩",
        Line({ "M=1/8ql2=1/8x", FormatSingle(a.qb), "x", FormatSingle(in.L0), "x",
            FormatSingle(in.L0), "=", FormatSingle(a.Mb), "kn.m" }),
        "",
        Line({ "配筋面积As=", FormatSingle(results.Asb), "mm2" }),
    });
    return section;
}

} // namespace quarn
