// The main window's controls as data: one row per control, with its place in twips (1/1440 inch)
// and everything it shows when the window opens.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "controls/control_id.h"
#include "controls/twips.h"
#include "identity/program_identity.h"

namespace quarn::controls {

// The window: its name, its caption and the client area below the menu bar.
inline constexpr std::string_view kWindowName = "Form1";
inline constexpr std::string_view kWindowCaption = QUARN_NAME;
inline constexpr TwipsRect kClientArea { 0, 0, 10365, 7080 };

enum class ControlKind {
    TextBox, // single line
    SheetBox, // the multi-line calculation sheet
    ComboBox, // editable drop-down
    Frame, // a captioned group
    CommandButton,
};

// The background a control stands on, named by its system colour so that it follows the user's
// colour scheme.
enum class ColourRole {
    Window, // the ordinary white text-box background
    ButtonFace,
    HighlightText,
};

struct ControlRow
{
    ControlId id;
    ControlKind kind;
    // Empty for a child of the window; otherwise the frame it lies in, measured from the frame's
    // own top-left corner.
    std::optional<Frame> parent = std::nullopt;
    // In twips, each a whole number of pixels (the table checks it when it compiles).
    TwipsRect rect;
    // The text of a box or list, the caption of a frame or button.
    std::string_view firstText;
    std::span<const std::string_view> entries = {};
    bool readOnly = false;
    ColourRole colour = ColourRole::Window;
    std::string_view tooltip = {};
};

// The caption fields that keep the look of the text boxes they are laid out as, sunken and white,
// when the window loads and flattens every other one into a label: the slab's "As(mm2)" and the
// beam's bar set and "As(mm2)".
inline constexpr Caption kTextBoxLookCaptions[]
    = { Caption::Text1_23, Caption::Text1_24, Caption::Text1_25 };

// Every control of the window, frames before the controls they hold.
std::span<const ControlRow> Controls();

// The entries a list offers, in the order it shows them; none for a field that is no list.
std::span<const std::string_view> EntriesOf(Field list);

} // namespace quarn::controls
