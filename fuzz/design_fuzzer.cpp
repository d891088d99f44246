// Arbitrary field texts and grade names through everything the window computes: the Calculate
// command (slab design, its five result texts, the beam, the calculation sheet), the two
// provided-steel tools and the thickness rule. Every run either completes with finite results
// and a sheet of 39 lines, or stops at a text that is not a number or at a DesignError; no text
// the window would show holds "inf" or "nan". The engine is built with UBSan's
// float-divide-by-zero check, so a division by zero anywhere on the way stops the fuzzer.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/beam_design.h"
#include "engine/notifier.h"
#include "engine/provided_reinforcement.h"
#include "engine/slab_design.h"
#include "engine/thickness_rule.h"
#include "fuzz/design_fields.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/number_grammar.h"
#include "text/calculation_sheet.h"
#include "text/number_text.h"

namespace quarn::fuzz {
namespace {

using NumberText::FormatSingle;
using NumberText::ParseDouble;
using NumberText::ParseShort;
using NumberText::ParseSingle;

// Stands in for the message box: counts how often the engine asks for it.
class CountingNotifier final : public OverReinforcementNotifier
{
public:
    void NotifyOverReinforced() override { ++count; }
    int count = 0;
};

std::optional<float> Single(const FieldTexts &fields, Field field)
{
    const auto value = ParseSingle(fields[field]);
    return value ? std::optional<float>(*value) : std::nullopt;
}

bool ContainsInfOrNan(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
        [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos;
}

// A number as a result field shows it: present, a number by the grammar, no overflow.
void CheckShownNumber(std::string_view text, std::string_view field)
{
    const std::string detail = std::string(field) + " shows " + Quoted(text);
    Check(!text.empty(), "a result field shows a number", detail);
    Check(!ContainsInfOrNan(text), "no result shows inf or nan", detail);
    Check(FollowsNumberGrammar(text), "a result field shows a number", detail);
}

// The slab ratios carry a literal "0" in front of the number, whatever its value.
void CheckShownRatio(std::string_view text, std::string_view field)
{
    Check(!text.empty() && text.front() == '0', "a slab ratio starts with the literal 0",
        std::string(field) + " shows " + Quoted(text));
    CheckShownNumber(text.substr(1), field);
}

void CheckFinite(std::initializer_list<float> values, std::string_view what)
{
    for (const float value : values)
        Check(std::isfinite(value), "a completed step has finite results", what);
}

std::size_t CountOf(std::string_view text, std::string_view part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Lines joined by CRLF only: no bare carriage return or line feed, and `lines` lines in all.
void CheckSheetLines(std::string_view sheet, std::size_t lines, std::string_view what)
{
    const std::string detail = std::string(what) + ": " + Quoted(sheet);
    Check(CountOf(sheet, kCrlf) == lines - 1, "the sheet has its number of lines", detail);
    Check(CountOf(sheet, "\r") == lines - 1 && CountOf(sheet, "\n") == lines - 1,
        "the sheet breaks lines with CRLF only", detail);
    Check(!ContainsInfOrNan(sheet), "the sheet shows no inf or nan", detail);
}

// The Calculate command, reading the fields in the window's order.
void Calculate(const FieldTexts &fields)
{
    const auto g = Single(fields, Field::DeadLoad);
    const auto q = Single(fields, Field::LiveLoad);
    const auto L = Single(fields, Field::Length);
    const auto h = Single(fields, Field::Thickness);
    const auto c = Single(fields, Field::Cover);
    const auto P = Single(fields, Field::TipLoad);
    if (!g || !q || !L || !h || !c || !P)
        return; // the window names the field and stops before writing anything
    const SlabInputs slabIn { *g, *q, *L, *h, *c, *P, fields[Field::ConcreteGrade],
        fields[Field::SteelGrade] };

    // The moment and shear are shown before the grades are looked up.
    const auto actions = ComputeSlabActions(slabIn);
    if (!actions) {
        Check(!actions.error().message.empty(), "a stopped calculation says why", "slab actions");
        return;
    }
    CheckFinite({ actions->q1, actions->q2, actions->qd, actions->M, actions->V }, "slab actions");
    CheckShownNumber(FormatSingle(actions->M), "Text6");
    CheckShownNumber(FormatSingle(actions->V), "Text7");

    CountingNotifier notifier;
    const auto slab = DesignSlab(slabIn, notifier);
    Check(notifier.count <= 1, "the slab asks for the over-reinforcement message at most once",
        "slab");
    if (!slab) {
        Check(!slab.error().message.empty(), "a stopped calculation says why", "slab");
        return;
    }
    const SlabSteel &steel = slab->steel;
    CheckFinite({ slab->strengths.fc, slab->strengths.ft, slab->strengths.fy, steel.As,
                    steel.rhoMin, steel.rho },
        "slab steel");
    Check(notifier.count == 0 || steel.As == 0, "an over-reinforced slab carries on with As = 0",
        FormatSingle(steel.As));

    const SlabResultTexts texts = MakeSlabResultTexts(*slab);
    CheckShownNumber(texts.moment, "Text6");
    CheckShownNumber(texts.shear, "Text7");
    CheckShownNumber(texts.steelArea, "Textas");
    CheckShownRatio(texts.actualRatio, "Textjspjl");
    CheckShownRatio(texts.minimumRatio, "Textro");
    // The sheet prints h - c, computed for it alone.
    CheckFinite({ static_cast<float>(double(slabIn.h) - slabIn.c) }, "sheet h-c");
    const std::string slabSheet = SlabSection(slabIn, *slab);
    CheckSheetLines(slabSheet, 27, "slab section");

    // The beam procedure reads its fields only now, after the slab section is written.
    const auto widthMm = Single(fields, Field::BeamWidth);
    const auto heightMm = Single(fields, Field::BeamHeight);
    const auto L0 = Single(fields, Field::BeamSpan);
    const auto Pa = Single(fields, Field::LoadFromAbove);
    if (!widthMm || !heightMm || !L0 || !Pa)
        return;
    BeamInputs beamIn { slab->actions.V, slab->strengths.fc, MillimetresToMetres(*widthMm),
        MillimetresToMetres(*heightMm), *L0, *Pa, 0 };
    const auto beamActions = ComputeBeamActions(beamIn);
    if (!beamActions) {
        Check(!beamActions.error().message.empty(), "a stopped calculation says why", "beam");
        return;
    }
    CheckFinite({ beamActions->gb, beamActions->qb, beamActions->Mb }, "beam actions");
    CheckShownNumber(FormatSingle(beamActions->Mb), "Text3"); // shown before the cover is read
    const auto cb = Single(fields, Field::BeamCover);
    if (!cb)
        return;
    beamIn.cb = *cb;

    CountingNotifier beamNotifier;
    const auto beam = DesignBeam(beamIn, beamNotifier);
    Check(beamNotifier.count <= 1, "the beam asks for the over-reinforcement message at most once",
        "beam");
    if (!beam) {
        Check(!beam.error().message.empty(), "a stopped calculation says why", "beam");
        return;
    }
    CheckFinite({ beam->actions.gb, beam->actions.qb, beam->actions.Mb, beam->Asb,
                    MetresToMillimetres(beamIn.b), MetresToMillimetres(beamIn.hb) },
        "beam");
    Check(beamNotifier.count == 0 || beam->Asb == 0,
        "an over-reinforced beam carries on with As = 0", FormatSingle(beam->Asb));
    CheckShownNumber(FormatSingle(beam->Asb), "Text5");
    const std::string sheet = slabSheet + BeamSection(beamIn, *beam);
    CheckSheetLines(sheet, 39, "full sheet");
}

// Picking a bar diameter or spacing for the slab.
void ProvidedSlabSteel(const FieldTexts &fields)
{
    const auto d = Single(fields, Field::SlabBarDiameter);
    const auto s = Single(fields, Field::SlabBarSpacing);
    if (!d || !s)
        return;
    const auto Asp = ProvidedSlabArea(*d, *s);
    if (!Asp)
        return;
    CheckShownNumber(FormatSingle(*Asp), "Text10");
    const auto h = ParseDouble(fields[Field::Thickness]);
    if (!h)
        return;
    const auto rhoP = ProvidedSlabRatio(*Asp, *h);
    if (!rhoP)
        return;
    CheckShownRatio(ProvidedSlabRatioText(*rhoP), "Textjspjl");
}

// Picking a bar count or diameter for the beam.
void ProvidedBeamSteel(const FieldTexts &fields)
{
    const auto n = ParseShort(fields[Field::BeamBarCount]);
    const auto d = Single(fields, Field::BeamBarDiameter);
    if (!n || !d)
        return;
    const auto Asp = ProvidedBeamArea(*n, *d);
    if (!Asp)
        return;
    const std::string shownArea = FormatSingle(*Asp);
    CheckShownNumber(shownArea, "Text11");
    const auto H = Single(fields, Field::BeamHeight);
    const auto cb = Single(fields, Field::BeamCover);
    const auto B = Single(fields, Field::BeamWidth);
    if (!H || !cb || !B)
        return;
    // The ratio reads the area back from its field.
    const auto displayed = ParseSingle(shownArea);
    Check(displayed.has_value(), "the shown area reads back", Quoted(shownArea));
    const auto rhoP = ProvidedBeamRatio(*displayed, *H, *cb, *B);
    if (!rhoP)
        return;
    CheckShownNumber(ProvidedBeamRatioText(*rhoP), "Text9");
}

// The focus leaving the projection length.
void ThicknessRule(const FieldTexts &fields)
{
    const auto L = Single(fields, Field::Length);
    if (!L)
        return;
    const auto t = ThicknessFromLength(*L);
    if (!t) {
        Check(t.error() == ParseError::OutOfRange, "a thickness fails only by its range",
            Quoted(fields[Field::Length]));
        return;
    }
    const std::string shown = NumberText::FormatShort(*t);
    CheckShownNumber(shown, "Texthd");
    const auto back = ParseShort(shown);
    Check(back.has_value() && *back == *t, "the written thickness reads back", shown);
}

} // namespace
} // namespace quarn::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace quarn::fuzz;
    const FieldTexts fields
        = FieldTexts::FromInput(std::string_view(reinterpret_cast<const char *>(data), size));
    Calculate(fields);
    ProvidedSlabSteel(fields);
    ProvidedBeamSteel(fields);
    ThicknessRule(fields);
    return 0;
}
