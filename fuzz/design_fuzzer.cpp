// Arbitrary field texts and grade names through the window's own commands, in a window held in
// memory: Calculate (slab design, its five result texts, the beam, the calculation sheet), a
// second Calculate, the two provided-steel picks and the thickness rule. Every run either
// completes with finite results and a sheet of 39 lines, or stops at one box that says why; no
// text the window would show holds "inf" or "nan". The layers are built with UBSan's
// float-divide-by-zero check, so a division by zero anywhere on the way stops the fuzzer.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calculation_sheet/calculation_sheet.h"
#include "commands/calculate.h"
#include "commands/memory_window.h"
#include "commands/message_texts.h"
#include "commands/provided_steel.h"
#include "commands/thickness_from_length.h"
#include "engine/thickness_rule.h"
#include "fuzz/design_fields.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/number_grammar.h"
#include "text/number_text.h"

namespace quarn::fuzz {
namespace {

using commands::MemoryWindow;
using controls::Field;
using Event = MemoryWindow::Event;
using Kind = MemoryWindow::Event::Kind;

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

bool IsOverReinforcement(const Event &event)
{
    return event.kind == Kind::Box && event.title == commands::kOverReinforced.title;
}

// Every box says why; a box that stops the command (any but the over-reinforcement box) is the
// last thing the command does.
void CheckBoxes(const MemoryWindow &window, std::string_view command)
{
    const auto &events = window.events();
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].kind != Kind::Box)
            continue;
        Check(!events[i].text.empty(), "a box says why", command);
        if (!IsOverReinforcement(events[i]))
            Check(i + 1 == events.size(), "a command ends at the box that stops it",
                std::string(command) + ": " + Quoted(events[i].text));
    }
}

// The place of the first event of this kind on this field, if any.
std::optional<std::size_t> FirstOf(const MemoryWindow &window, Kind kind, Field field)
{
    const auto &events = window.events();
    for (std::size_t i = 0; i < events.size(); ++i)
        if (events[i].kind == kind && events[i].field == field)
            return i;
    return std::nullopt;
}

// What one Calculate wrote, field by field, and when the boxes came.
void CheckCalculation(const MemoryWindow &window)
{
    CheckBoxes(window, "Calculate");
    int sheetWrites = 0;
    int overReinforced = 0; // boxes since the last section written
    bool steelFollowsBox = false;
    for (const Event &event : window.events()) {
        if (IsOverReinforcement(event)) {
            ++overReinforced;
            Check(overReinforced <= 1, "a section asks for the over-reinforcement message once",
                "Calculate");
            steelFollowsBox = true;
        }
        if (event.kind == Kind::ToolTip)
            Check(event.text == "45ft/fy" || event.text == "0.2%",
                "the tooltip of Textro names its rule", Quoted(event.text));
        if (event.kind != Kind::Write)
            continue;
        // A write always names its field; only a box has none.
        const Field field = event.field.value();
        const std::string_view name = controls::NameOf(field);
        switch (field) {
        case Field::Textjspjl:
        case Field::Textro:
            CheckShownRatio(event.text, name);
            break;
        case Field::Textas:
        case Field::Text5:
            CheckShownNumber(event.text, name);
            if (steelFollowsBox)
                Check(event.text == "0", "an over-reinforced section carries on with As = 0",
                    std::string(name) + " shows " + Quoted(event.text));
            steelFollowsBox = false;
            break;
        case Field::jss:
            ++sheetWrites;
            CheckSheetLines(event.text, sheetWrites == 1 ? 27 : 39,
                sheetWrites == 1 ? "slab section" : "full sheet");
            overReinforced = 0;
            break;
        default:
            CheckShownNumber(event.text, name);
        }
    }
    Check(sheetWrites <= 2, "the sheet is written by the slab and then by the beam", "Calculate");
    // The moment and shear are shown before the grades are read, the beam moment before its cover.
    for (const auto &[written, read] :
        { std::pair { Field::Text6, Field::Combo1 }, { Field::Text3, Field::Text8 } }) {
        const auto write = FirstOf(window, Kind::Write, written);
        const auto readAt = FirstOf(window, Kind::Read, read);
        if (write && readAt)
            Check(*write < *readAt, "a result is shown before the next inputs are read",
                std::string(controls::NameOf(written)));
    }
}

// While the results are shown a second Calculate only warns, and changes nothing.
void CheckSecondCalculation(MemoryWindow &window)
{
    if (window.shown(Field::Text6).empty())
        return;
    window.forgetEvents();
    commands::Calculate(window);
    const auto &events = window.events();
    Check(std::none_of(events.begin(), events.end(),
              [](const Event &e) { return e.kind == Kind::Write || e.kind == Kind::ToolTip; }),
        "a second Calculate writes nothing", "Calculate twice");
    Check(window.boxesTitled(commands::kClearFirst.title) == 1 && events.back().kind == Kind::Box,
        "a second Calculate shows the guard's box", "Calculate twice");
}

// A pick writes the area of its bar set and then the ratio, nothing else; the ratio takes the
// area back from its field.
void CheckPick(const MemoryWindow &window, std::string_view command, Field area, Field ratio)
{
    CheckBoxes(window, command);
    for (const Event &event : window.events()) {
        if (event.kind != Kind::Write)
            continue;
        const Field field = event.field.value();
        Check(field == area || field == ratio, "a pick writes its own fields",
            std::string(command) + " wrote " + std::string(controls::NameOf(field)));
        if (field == Field::Textjspjl)
            CheckShownRatio(event.text, controls::NameOf(field));
        else
            CheckShownNumber(event.text, controls::NameOf(field));
    }
    if (window.written(area))
        Check(ParseSingle(window.shown(area)).hasValue(), "the shown area reads back",
            Quoted(window.shown(area)));
}

// The focus leaving the projection length: a thickness that reads back, or no change at all.
void CheckThickness(const MemoryWindow &window, std::string_view length)
{
    Check(window.boxesTitled(commands::kInputErrorTitle) == 0
            && window.boxesTitled(commands::kDesignErrorTitle) == 0,
        "the thickness rule shows no box", Quoted(length));
    if (window.written(Field::Texthd)) {
        const std::string &shown = window.shown(Field::Texthd);
        CheckShownNumber(shown, "Texthd");
        const auto back = ParseShort(shown);
        Check(back.hasValue() && FormatShort(*back) == shown, "the written thickness reads back",
            shown);
        return;
    }
    if (const auto L = ParseSingle(length)) {
        const auto t = ThicknessForLength(*L);
        Check(!t && t.error() == ParseError::OutOfRange, "a thickness fails only by its range",
            Quoted(length));
    }
}

} // namespace
} // namespace quarn::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace quarn;
    using namespace quarn::fuzz;
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    // Each command starts from the same texts, in a window of its own.
    const auto window = [input] {
        commands::MemoryWindow w;
        EnterInput(input, w);
        return w;
    };

    commands::MemoryWindow calculated = window();
    commands::Calculate(calculated);
    CheckCalculation(calculated);
    CheckSecondCalculation(calculated);

    commands::MemoryWindow slabPick = window();
    commands::ProvidedSlabSteel(slabPick);
    CheckPick(slabPick, "ProvidedSlabSteel", controls::Field::Text10, controls::Field::Textjspjl);

    commands::MemoryWindow beamPick = window();
    commands::ProvidedBeamSteel(beamPick);
    CheckPick(beamPick, "ProvidedBeamSteel", controls::Field::Text11, controls::Field::Text9);

    commands::MemoryWindow thickness = window();
    commands::ThicknessFromLength(thickness);
    CheckThickness(thickness, thickness.shown(controls::Field::Textlen));
    return 0;
}
