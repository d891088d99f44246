#include "tests/commands/agreement_table.h"

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <type_traits>

#include "calculation_sheet/calculation_sheet.h"
#include "commands/calculate.h"
#include "commands/field_texts.h"
#include "commands/memory_window.h"
#include "commands/message_texts.h"
#include "commands/provided_steel.h"
#include "commands/thickness_from_length.h"
#include "controls/control_table.h"
#include "engine/beam_design.h"
#include "engine/slab_design.h"
#include "engine/thickness_rule.h"
#include "tests/engine/design_steps.h"
#include "tests/engine/recording_notifier.h"
#include "text/number_text.h"

namespace quarn::testing {
namespace {

using commands::MemoryWindow;
using controls::Field;

// The texts of the slab fields and grade lists as the engineer leaves them; the window's first
// texts unless a case says otherwise.
struct SlabFields
{
    std::string_view g = "5", q = "3", L = "1.5", h = "150", c = "20", P = "0.5";
    std::string_view concrete = "C20", steel = "HPB235";
};

// The beam fields: Combo3, Combo4 (mm), Text2 (m), Text4 (kN/m), Text8 (mm).
struct BeamFields
{
    std::string_view width = "200", height = "200", span = "2", load = "5", cover = "25";
};

// Collects the texts of one case under keys "<case>.<field>".
class CaseTexts
{
public:
    CaseTexts(std::vector<AgreementRecord> &records, std::string name)
        : records_(records)
        , name_(std::move(name))
    { }
    void Add(std::string_view field, std::string text)
    {
        records_.push_back({ name_ + "." + std::string(field), std::move(text) });
    }

private:
    std::vector<AgreementRecord> &records_;
    std::string name_;
};

// Every number text of the table is valid.
float Single(std::string_view text)
{
    return ParseSingle(text).value();
}

const char *ErrorName(ParseError error)
{
    return error == ParseError::OutOfRange ? "OutOfRange" : "NotANumber";
}

// The exact bits, so that two parses that differ in the last place never read the same.
template <typename T> std::string Bits(T value)
{
    using Raw = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
    const Raw raw = std::bit_cast<Raw>(value);
    std::string text = "0x";
    for (int shift = int(sizeof(T)) * 8 - 4; shift >= 0; shift -= 4)
        text += "0123456789ABCDEF"[(raw >> shift) & 0xF];
    return text;
}

// The 32-bit values the design stores between its steps, bit for bit. A multiply and add fused
// into one rounding moves one of them by a unit in the last place long before a text changes.
std::string StoredBits(std::initializer_list<std::pair<const char *, float>> values)
{
    std::string text;
    for (const auto &[name, value] : values) {
        if (!text.empty())
            text += ' ';
        text += std::string(name) + "=" + Bits(value);
    }
    return text;
}

void Enter(MemoryWindow &window, const SlabFields &f)
{
    for (const auto &[field, text] :
        { std::pair { Field::Texthengz, f.g }, { Field::Texthuoz, f.q }, { Field::Textlen, f.L },
            { Field::Texthd, f.h }, { Field::Textbhc, f.c }, { Field::Textjz, f.P },
            { Field::Combo1, f.concrete }, { Field::Combo2, f.steel } })
        window.enter(field, text);
}

void Enter(MemoryWindow &window, const BeamFields &f)
{
    for (const auto &[field, text] :
        { std::pair { Field::Combo3, f.width }, { Field::Combo4, f.height },
            { Field::Text2, f.span }, { Field::Text4, f.load }, { Field::Text8, f.cover } })
        window.enter(field, text);
}

// The text of the box that stopped the command, if one did; the over-reinforcement box lets it
// carry on.
std::optional<std::string> StopMessage(const MemoryWindow &window)
{
    for (const MemoryWindow::Event &event : window.events())
        if (event.kind == MemoryWindow::Event::Kind::Box
            && event.title != commands::kOverReinforced.title)
            return event.text;
    return std::nullopt;
}

int OverReinforcementBoxes(const MemoryWindow &window)
{
    return window.boxesTitled(commands::kOverReinforced.title);
}

// The values the engine stores between its steps, for the same inputs as the command read.
SlabInputs ReadSlab(const SlabFields &f)
{
    return SlabInputs { Single(f.g), Single(f.q), Single(f.L), Single(f.h), Single(f.c),
        Single(f.P), std::string(f.concrete), std::string(f.steel) };
}

BeamInputs ReadBeam(const BeamFields &f, float vl, float fca)
{
    return BeamInputs { vl, fca, MillimetresToMetres(Single(f.width)),
        MillimetresToMetres(Single(f.height)), Single(f.span), Single(f.load), Single(f.cover) };
}

// What the beam procedure of the calculation showed: Text3 is shown before the cover is read, so
// a beam that fails in its steel step still records its moment.
void AddBeamTexts(CaseTexts &texts, const MemoryWindow &window, const SlabFields &slabFields,
    const BeamFields &beamFields)
{
    if (window.written(Field::Text3))
        texts.Add("Text3", window.shown(Field::Text3));
    if (const auto stop = StopMessage(window)) {
        texts.Add("beam.error", *stop);
        return;
    }
    texts.Add("Text5", window.shown(Field::Text5));
    RecordingNotifier notifier;
    const SlabResults slab = SlabSteps(ReadSlab(slabFields), notifier).value();
    const BeamResults beam
        = BeamSteps(ReadBeam(beamFields, slab.actions.V, slab.strengths.fc), notifier).value();
    texts.Add("beam.stored",
        StoredBits({ { "gb", beam.actions.gb }, { "qb", beam.actions.qb },
            { "Mb", beam.actions.Mb }, { "Asb", beam.Asb } }));
}

// One Calculate in the window: the slab result fields, the beam results and the whole sheet jss.
void AddCalculation(std::vector<AgreementRecord> &records, const std::string &name,
    const SlabFields &slabFields, const BeamFields &beamFields = {})
{
    CaseTexts texts(records, name);
    MemoryWindow window;
    Enter(window, slabFields);
    Enter(window, beamFields);
    commands::Calculate(window);
    if (!window.written(Field::jss)) {
        // The moment and shear are shown before the grades and the section are used.
        if (window.written(Field::Text6)) {
            texts.Add("Text6", window.shown(Field::Text6));
            texts.Add("Text7", window.shown(Field::Text7));
        }
        texts.Add("error", StopMessage(window).value_or("(no box)"));
        texts.Add("messages", std::to_string(OverReinforcementBoxes(window)));
        return;
    }
    for (const Field field :
        { Field::Text6, Field::Text7, Field::Textas, Field::Textjspjl, Field::Textro })
        texts.Add(controls::NameOf(field), window.shown(field));
    texts.Add("Textro.tooltip", window.toolTip(Field::Textro));
    RecordingNotifier notifier;
    const SlabResults slab = SlabSteps(ReadSlab(slabFields), notifier).value();
    const SlabActions &a = slab.actions;
    texts.Add("stored",
        StoredBits({ { "q1", a.q1 }, { "q2", a.q2 }, { "qd", a.qd }, { "M", a.M }, { "V", a.V },
            { "As", slab.steel.As }, { "rhoMin", slab.steel.rhoMin }, { "rho", slab.steel.rho } }));
    AddBeamTexts(texts, window, slabFields, beamFields);
    texts.Add("messages", std::to_string(OverReinforcementBoxes(window)));
    texts.Add("jss", window.shown(Field::jss));
}

// Strengths that no grade has, to reach the 0.2 floor of the minimum ratio exactly. No name in a
// grade list gives them, so these cases run the engine's steps without the window.
void AddSlabWithStrengths(std::vector<AgreementRecord> &records, const std::string &name,
    const SlabFields &fields, const Strengths &strengths)
{
    CaseTexts texts(records, name);
    const SlabInputs in = ReadSlab(fields);
    RecordingNotifier notifier;
    const SlabActions actions = ComputeSlabActions(in).value();
    const SlabSteel steel = ComputeSlabSteel(in, actions, strengths, notifier).value();
    const SlabResults results { actions, strengths, steel };
    texts.Add("Textjspjl", commands::ActualRatioText(steel.rho));
    texts.Add("Textro", commands::MinimumRatioText(steel.rhoMin));
    texts.Add("Textro.tooltip", steel.rhoMinNote);
    texts.Add("jss", SlabSection(in, results));
}

// The beam of a Calculate on the default slab: its results and its section of the sheet.
void AddBeam(std::vector<AgreementRecord> &records, const std::string &name,
    std::string_view concrete, const BeamFields &beamFields)
{
    CaseTexts texts(records, name);
    const SlabFields slabFields { .concrete = concrete };
    MemoryWindow window;
    Enter(window, slabFields);
    Enter(window, beamFields);
    commands::Calculate(window);
    AddBeamTexts(texts, window, slabFields, beamFields);
    texts.Add("messages", std::to_string(OverReinforcementBoxes(window)));
    // The sheet as the beam procedure left it, after the slab section the command wrote first.
    std::string slabSection;
    for (const MemoryWindow::Event &event : window.events())
        if (event.kind == MemoryWindow::Event::Kind::Write && event.field == Field::jss) {
            slabSection = event.text;
            break;
        }
    texts.Add("jss.beam", window.shown(Field::jss).substr(slabSection.size()));
}

void AddSlabCases(std::vector<AgreementRecord> &records)
{
    for (const auto concrete : controls::EntriesOf(Field::Combo1))
        for (const auto steel : controls::EntriesOf(Field::Combo2)) {
            const std::string pair = std::string(concrete) + "-" + std::string(steel);
            AddCalculation(
                records, "slab.grades." + pair, { .concrete = concrete, .steel = steel });
            AddCalculation(records, "slab.grades.heavy." + pair,
                { .g = "8",
                    .q = "4",
                    .L = "2",
                    .h = "180",
                    .P = "1",
                    .concrete = concrete,
                    .steel = steel });
        }

    // Names the grade lists accept but the strength tables do not hold.
    const std::pair<std::string_view, std::string_view> unmatched[]
        = { { "c20", "HPB235" }, { "C40", "HPB235" }, { "C20", "hpb235" }, { "c40", "hrb400" } };
    for (const auto &[concrete, steel] : unmatched)
        AddCalculation(records,
            "slab.unmatched." + std::string(concrete) + "-" + std::string(steel),
            { .concrete = concrete, .steel = steel });

    // Thin slabs around the limit of the moment coefficient, where the square root of 1 − 2αs
    // is most sensitive.
    constexpr std::string_view limitThickness[]
        = { "86", "87", "88", "89", "90", "91", "92", "93", "94", "95", "96", "97", "98" };
    for (const auto h : limitThickness)
        AddCalculation(records, "slab.limit.h" + std::string(h), { .h = h });
    // On the 80 mm slab the moment coefficient passes the limit between 1.180558 m and 1.180559 m,
    // a few units in the last place of αs on either side.
    constexpr std::string_view limitLength[]
        = { "1.17", "1.18", "1.180557", "1.180558", "1.180559", "1.18056", "1.19" };
    for (const auto L : limitLength)
        AddCalculation(records, "slab.limit.h80.L" + std::string(L), { .L = L, .h = "80" });

    constexpr std::string_view lengths[]
        = { "0", "0.3", "0.6", "0.9", "1.2", "1.5", "1.8", "2.1", "2.4", "2.7", "3" };
    for (const auto L : lengths)
        AddCalculation(records, "slab.length." + std::string(L), { .L = L });

    // Dead and live loads, among them pairs where both combinations give the same load
    // (g = 2.8 q).
    const std::pair<std::string_view, std::string_view> loads[] = { { "0", "0" }, { "0", "2" },
        { "2.8", "1" }, { "5.6", "2" }, { "3", "0" }, { "4.5", "2.5" }, { "6.2", "3.5" },
        { "10", "5" }, { "1.25", "0.75" }, { "7.35", "2.65" } };
    for (const auto &[g, q] : loads)
        AddCalculation(
            records, "slab.loads.g" + std::string(g) + "-q" + std::string(q), { .g = g, .q = q });

    constexpr std::string_view tipLoads[] = { "0", "0.25", "1", "2.5", "10" };
    for (const auto P : tipLoads)
        AddCalculation(records, "slab.tip." + std::string(P), { .P = P });

    const std::pair<std::string_view, std::string_view> sections[]
        = { { "80", "15" }, { "100", "15" }, { "120", "20" }, { "150", "25" }, { "180", "30" },
              { "200", "20" }, { "250", "35" } };
    for (const auto &[h, c] : sections)
        AddCalculation(
            records, "slab.section.h" + std::string(h) + "-c" + std::string(c), { .h = h, .c = c });

    // Ratios of 1 % and more: the ratio texts keep their "0" in front of the integer digit.
    AddCalculation(records, "slab.ratio-above-1.a", { .g = "10", .q = "5", .h = "120" });
    AddCalculation(
        records, "slab.ratio-above-1.b", { .g = "12", .q = "6", .L = "1.8", .h = "140" });
    AddCalculation(records, "slab.ratio-above-1.c",
        { .g = "8",
            .q = "4",
            .L = "2",
            .h = "130",
            .c = "25",
            .concrete = "C30",
            .steel = "HRB400" });
    AddCalculation(records, "slab.ratio-above-1.d",
        { .g = "15", .q = "5", .L = "1.2", .h = "100", .c = "15", .concrete = "C25" });
    AddCalculation(records, "slab.ratio-above-1.e",
        { .g = "6", .q = "3", .L = "2.5", .h = "160", .concrete = "C35", .steel = "HRB335" });
    AddCalculation(records, "slab.ratio-above-1.f",
        { .g = "20", .q = "10", .L = "1", .h = "110", .P = "2", .concrete = "C30" });

    // 45 ft / fy landing exactly on the 0.2 floor, and just above it.
    AddSlabWithStrengths(records, "slab.floor.tie", {}, Strengths { 9.6f, 1.6f, 360.0f });
    AddSlabWithStrengths(records, "slab.floor.above", {}, Strengths { 9.6f, 1.61f, 360.0f });

    // Loads whose combination moves by a unit in the last place when a multiply and an add are
    // fused into one rounding, enough to change the seventh digit of the moment.
    const SlabFields fusionSensitive[] = { { .g = "4.1", .q = "1.7" }, { .g = "1.9", .q = "2.6" },
        { .g = "2.1", .q = "2.7", .L = "1.2", .P = "1" }, { .g = "6.3", .q = "5.4", .L = "1" },
        { .g = "1.3", .q = "5.2", .P = "0" }, { .g = "0.8", .q = "0.7", .L = "1.8" } };
    for (const SlabFields &fields : fusionSensitive)
        AddCalculation(records,
            "slab.fusion.g" + std::string(fields.g) + "-q" + std::string(fields.q) + "-L"
                + std::string(fields.L) + "-P" + std::string(fields.P),
            fields);

    // Covers that leave no effective depth.
    AddCalculation(records, "slab.no-depth.h25-c20", { .h = "25", .c = "20" });
    AddCalculation(records, "slab.no-depth.h35-c30", { .h = "35", .c = "30" });
    // A very thin slab: over-reinforced, with the beam still designed.
    AddCalculation(records, "slab.no-depth.h40-c20", { .h = "40", .c = "20" });
}

void AddBeamCases(std::vector<AgreementRecord> &records)
{
    // Widths and heights of the lists: the metre round trip must give the millimetres back.
    constexpr std::string_view widths[] = { "200", "240", "250", "300", "370", "400" };
    for (const auto width : widths)
        AddBeam(records, "beam.width." + std::string(width), "C20", { .width = width });
    constexpr std::string_view heights[]
        = { "200", "250", "300", "350", "400", "450", "500", "550" };
    for (const auto height : heights)
        AddBeam(records, "beam.height." + std::string(height), "C20",
            { .width = "240", .height = height });
    // Long spans over-reinforce the 200 × 300 section.
    constexpr std::string_view spans[] = { "1.5", "2", "2.4", "3", "3.6", "4.2", "5", "6" };
    for (const auto span : spans)
        AddBeam(
            records, "beam.span." + std::string(span), "C20", { .height = "300", .span = span });
    constexpr std::string_view loads[] = { "0", "5", "8.5", "12", "20" };
    for (const auto load : loads)
        AddBeam(records, "beam.load." + std::string(load), "C20", { .load = load });
    constexpr std::string_view covers[] = { "20", "25", "30", "35" };
    for (const auto cover : covers)
        AddBeam(records, "beam.cover." + std::string(cover), "C20", { .cover = cover });
    for (const auto concrete : controls::EntriesOf(Field::Combo1))
        AddBeam(records, "beam.concrete." + std::string(concrete), concrete,
            { .height = "250", .span = "3" });
}

// A pick in one list of a bar set: the area, then the ratio or the box that stopped it.
void AddPick(CaseTexts &texts, const MemoryWindow &window, Field area, Field ratio)
{
    if (window.written(area))
        texts.Add(controls::NameOf(area), window.shown(area));
    if (const auto stop = StopMessage(window))
        texts.Add("error", *stop);
    else
        texts.Add(controls::NameOf(ratio), window.shown(ratio));
}

void AddProvidedSlab(std::vector<AgreementRecord> &records, std::string_view d, std::string_view s,
    std::string_view h)
{
    CaseTexts texts(
        records, "provided.slab." + std::string(d) + "@" + std::string(s) + ".h" + std::string(h));
    MemoryWindow window;
    window.enter(Field::Combo7, d);
    window.enter(Field::Combo6, s);
    window.enter(Field::Texthd, h);
    commands::ProvidedSlabSteel(window);
    AddPick(texts, window, Field::Text10, Field::Textjspjl);
}

void AddProvidedBeam(std::vector<AgreementRecord> &records, std::string_view n, std::string_view d,
    std::string_view H = "200", std::string_view cb = "25", std::string_view B = "200")
{
    CaseTexts texts(records,
        "provided.beam." + std::string(n) + "x" + std::string(d) + "." + std::string(B) + "x"
            + std::string(H) + "-c" + std::string(cb));
    MemoryWindow window;
    window.enter(Field::Combo8, n);
    window.enter(Field::Combo5, d);
    window.enter(Field::Combo4, H);
    window.enter(Field::Text8, cb);
    window.enter(Field::Combo3, B);
    commands::ProvidedBeamSteel(window);
    AddPick(texts, window, Field::Text11, Field::Text9);
}

void AddProvidedCases(std::vector<AgreementRecord> &records)
{
    for (const auto d : controls::EntriesOf(Field::Combo7))
        for (const auto s : controls::EntriesOf(Field::Combo6))
            AddProvidedSlab(records, d, s, "150");
    AddProvidedSlab(records, "6", "100", "150");
    AddProvidedSlab(records, "6", "100", "120");
    AddProvidedSlab(records, "8", "175", "150");

    for (const auto n : controls::EntriesOf(Field::Combo8))
        for (const auto d : controls::EntriesOf(Field::Combo5))
            AddProvidedBeam(records, n, d);
    // Typed counts round half to even; a cover deeper than the beam gives a negative ratio.
    AddProvidedBeam(records, "2.5", "12");
    AddProvidedBeam(records, "3.5", "12");
    AddProvidedBeam(records, "2", "12", "200", "200");
    AddProvidedBeam(records, "4", "20", "500", "30", "250");
}

void AddThicknessCases(std::vector<AgreementRecord> &records)
{
    constexpr std::string_view lengths[] = { "1.5", "1.25", "0.125", "0.135", "0.155", "0.145",
        "0.015", "0.025", "0.005", "1.005", "2.05", "3.3335", "0", "327.67", "327.68" };
    for (const auto L : lengths) {
        MemoryWindow window;
        window.enter(Field::Textlen, L);
        commands::ThicknessFromLength(window);
        // The window leaves the thickness as it was and says nothing; the engine's rule says why.
        CaseTexts(records, "thickness." + std::string(L))
            .Add("Texthd",
                window.written(Field::Texthd) ? window.shown(Field::Texthd)
                                              : ErrorName(ThicknessForLength(Single(L)).error()));
    }
}

void AddNumberTextCases(std::vector<AgreementRecord> &records)
{
    // Exact ties at the seventh or fifteenth digit go to the even digit.
    const std::pair<const char *, float> singles[]
        = { { "0.2", 0.2f }, { "12.225", 12.225f }, { "533.2565", 533.2565f }, { "-0.05", -0.05f },
              { "0.000015", 0.000015f }, { "0.0001", 0.0001f }, { "1e7", 1e7f },
              { "9999999", 9999999.0f }, { "1234567.5", 1234567.5f }, { "1234568.5", 1234568.5f },
              { "0.5", 0.5f }, { "-0", -0.0f }, { "3.4028235e38", 3.4028235e38f },
              { "1.17549435e-38", 1.17549435e-38f }, { "1.4e-45", 1.4e-45f }, { "0.1", 0.1f } };
    for (const auto &[name, x] : singles)
        CaseTexts(records, std::string("FormatSingle.") + name).Add("text", FormatSingle(x));

    const std::pair<const char *, double> doubles[] = { { "0.43", 0.43 }, { "1.05", 1.05 },
        { "0.1", 0.1 }, { "123456789012345.5", 123456789012345.5 },
        { "123456789012344.5", 123456789012344.5 }, { "1e15", 1e15 }, { "1e-5", 1e-5 },
        { "0.97999999999999987", 0.7 * 1.4 }, { "-2.5e-7", -2.5e-7 } };
    for (const auto &[name, x] : doubles)
        CaseTexts(records, std::string("FormatDouble.") + name).Add("text", FormatDouble(x));

    const std::pair<const char *, double> rounded[] = { { "0.125", 0.125 }, { "0.375", 0.375 },
        { "2.675", 2.675 }, { "1.005", 1.005 }, { "0.285", 0.285 }, { "0.145", 0.145 },
        { "0.4266052", 0.4266052 }, { "-0.125", -0.125 } };
    for (const auto &[name, x] : rounded) {
        CaseTexts texts(records, std::string("RoundHalfEven.") + name);
        texts.Add("double", FormatDouble(RoundHalfEven(x, 2)));
        texts.Add("single", FormatSingle(RoundHalfEven(static_cast<float>(x), 2)));
    }

    // Decimal texts halfway between two floats, at the ends of the range and past them.
    constexpr std::string_view parsedSingles[] = { ".4266052", "1.5", "0.1", "16777217", "16777219",
        "3.4028235e38", "3.40282356e38", "3.5e38", "1e-46", "7.006492e-46", "1.401298e-45",
        " +12.225 ", "5.", "1.2.3", ".", "", "1e" };
    for (const auto text : parsedSingles) {
        const auto x = ParseSingle(text);
        CaseTexts(records, "ParseSingle.'" + std::string(text) + "'")
            .Add("bits", x ? Bits(*x) : ErrorName(x.error()));
    }
    constexpr std::string_view parsedDoubles[]
        = { ".4266052", "2.675", "0.1", "9007199254740993", "1e308", "1.7976931348623158e308",
              "1e309", "4.9e-324", "2.4703282292062328e-324", "1e-400", "-0.30000000000000004" };
    for (const auto text : parsedDoubles) {
        const auto x = ParseDouble(text);
        CaseTexts(records, "ParseDouble.'" + std::string(text) + "'")
            .Add("bits", x ? Bits(*x) : ErrorName(x.error()));
    }
    constexpr std::string_view parsedShorts[]
        = { "2.5", "3.5", "-2.5", "06", "32767.4", "32767.5", "-32768.5", "-32769", "1e4" };
    for (const auto text : parsedShorts) {
        const auto n = ParseShort(text);
        CaseTexts(records, "ParseShort.'" + std::string(text) + "'")
            .Add("text", n ? FormatShort(*n) : ErrorName(n.error()));
    }
}

} // namespace

std::vector<AgreementRecord> ComputeAgreementTable()
{
    std::vector<AgreementRecord> records;
    AddSlabCases(records);
    AddBeamCases(records);
    AddProvidedCases(records);
    AddThicknessCases(records);
    AddNumberTextCases(records);
    return records;
}

} // namespace quarn::testing
