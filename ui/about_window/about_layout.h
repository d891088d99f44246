// The About window's layout as drawn, in twips (1/1440 inch): the window's place on the screen,
// its controls in tab order and the two strokes of the engraved rule.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "controls/enum_table.h"
#include "controls/twips.h"
#include "identity/program_identity.h"

namespace quarn::about_window {

// The client area, placed on the screen: its top-left corner and its size.
inline constexpr controls::TwipsRect kClientArea { 2340, 1935, 5730, 3555 };

enum class ControlKind { CommandButton, PictureBox, Label };

// Black is fixed; Default follows the user's colour scheme.
enum class TextColour { Black, Default };

// The window's controls, in tab order; the names they are laid out under stand in kControls.
enum class Control { cmdOK, picIcon, lblDescription, lblDisclaimer, lblTitle, lblVersion };

struct ControlRow
{
    Control control;
    std::string_view name;
    ControlKind kind;
    controls::TwipsRect rect;
    // The text as laid out, UTF-8; nullptr for the description, which ends with the contact
    // details and is therefore put together when the window is built.
    const char *text;
    TextColour colour;
};

// In tab order, which is also the order the window creates them in.
inline constexpr std::array kControls {
    ControlRow { Control::cmdOK, "cmdOK", ControlKind::CommandButton, { 4125, 2880, 1500, 345 },
        "确定", TextColour::Default },
    ControlRow { Control::picIcon, "picIcon", ControlKind::PictureBox, { 240, 240, 540, 540 }, "",
        TextColour::Default },
    ControlRow { Control::lblDescription, "lblDescription", ControlKind::Label,
        { 1050, 1125, 3165, 1170 }, nullptr, TextColour::Black },
    ControlRow { Control::lblDisclaimer, "lblDisclaimer", ControlKind::Label,
        { 255, 2625, 3630, 825 }, "警告: 本软件计算结果仅供设计者参考，用于工程前请核对。",
        TextColour::Black },
    ControlRow { Control::lblTitle, "lblTitle", ControlKind::Label, { 1050, 240, 3885, 480 },
        QUARN_NAME, TextColour::Black },
    ControlRow { Control::lblVersion, "lblVersion", ControlKind::Label, { 1050, 780, 3885, 225 },
        QUARN_ABOUT_LAID_OUT_VERSION, TextColour::Default },
};

static_assert(controls::RowsInEnumerationOrder<&ControlRow::control, ControlRow>(kControls));

} // namespace quarn::about_window

template <> struct quarn::controls::TableOf<quarn::about_window::Control>
{
    static constexpr const auto &kRows = about_window::kControls;
};

namespace quarn::about_window {

// Each row's name is its enumerator's.
static_assert(std::ranges::all_of(
    kControls, [](const ControlRow &row) { return row.name == controls::NameOf(row.control); }));

// One stroke of the rule between the description and the disclaimer: a dark line with a light
// one just below and to the right, so the rule looks cut into the window's face.
struct RuleStroke
{
    std::string_view name;
    std::uint32_t rgb;
    int fromX; // twips
    int y; // twips
    int toX; // twips
    int thickness; // pixels
};

inline constexpr std::array kRule {
    RuleStroke { "Line1_1", 0x808080, 90, 2445, 5654, 1 },
    RuleStroke { "Line1_0", 0xFFFFFF, 105, 2460, 5654, 2 },
};

} // namespace quarn::about_window
