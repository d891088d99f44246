#include "ui/main_window/control_table.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "commands/window_fields.h"

namespace quarn::main_window {
namespace {

using enum ControlKind;
using enum ColourRole;

constexpr std::string_view kWindow = "";
constexpr std::string_view kBeamFrame = "Frame2";
constexpr bool kEditable = false;
constexpr bool kReadOnly = true;

// The list entries, in the order the lists show them. The bar diameters and bar counts carry a
// leading zero, while the lists open on "6" and "2", which are not entries.
constexpr std::string_view kConcreteGrades[] = { "C20", "C25", "C30", "C35" };
constexpr std::string_view kSteelGrades[] = { "HPB235", "HRB335", "HRB400" };
constexpr std::string_view kSlabBarDiameters[] = { "06", "08", "10", "12", "14", "16", "18" };
constexpr std::string_view kSlabBarSpacings[] = { "100", "120", "150", "180", "200" };
constexpr std::string_view kBeamWidths[] = { "200", "240", "250", "300", "350", "370", "400" };
constexpr std::string_view kBeamHeights[]
    = { "200", "250", "300", "350", "400", "450", "500", "550" };
constexpr std::string_view kBeamBarCounts[] = { "02", "03", "04", "05", "06" };
constexpr std::string_view kBeamBarDiameters[] = { "12", "14", "16", "18", "20", "22", "25" };

constexpr std::span<const std::string_view> kNoEntries {};

using commands::Field;

// A field of the window: its name and first text are those of the field table.
constexpr ControlRow Row(Field field, ControlKind kind, std::string_view parent, TwipsRect rect,
    std::span<const std::string_view> entries, bool readOnly, ColourRole colour,
    std::string_view tooltip)
{
    return { commands::NameOf(field), kind, parent, rect, commands::FirstTextOf(field), entries,
        readOnly, colour, tooltip };
}

// A caption field: an ordinary editable text box holding its caption.
constexpr ControlRow Caption(std::size_t index, std::string_view parent, TwipsRect rect)
{
    return { commands::kCaptionNames[index], TextBox, parent, rect, commands::kCaptionTexts[index],
        kNoEntries, kEditable, Window, "" };
}

// The caption fields are text boxes, not labels; the window flattens most of them when it loads.
// Result boxes stand on button face; Text4 alone on the highlight text colour.
// clang-format off
constexpr ControlRow kControls[] = {
    // Caption(index, parent, place) or Row(field, kind, parent, place, entries, read-only, colour,
    // tooltip); names and first texts come from the field table. Place: Left, Top, Width, Height.
    // Slab inputs
    Caption(0,  kWindow,    { 360,  480,  1695, 270 }),
    Row(Field::Texthengz, TextBox,       kWindow,    { 2400, 480,  1215, 270 }, kNoEntries,        kEditable, Window,        ""),
    Caption(1,  kWindow,    { 360,  960,  1695, 270 }),
    Row(Field::Texthuoz,  TextBox,       kWindow,    { 2400, 960,  1215, 270 }, kNoEntries,        kEditable, Window,        ""),
    Caption(2,  kWindow,    { 360,  1440, 1695, 270 }),
    Row(Field::Textlen,   TextBox,       kWindow,    { 2400, 1440, 1215, 270 }, kNoEntries,        kEditable, Window,        ""),
    Caption(3,  kWindow,    { 360,  1920, 1695, 270 }),
    Row(Field::Texthd,    TextBox,       kWindow,    { 2400, 1920, 1215, 270 }, kNoEntries,        kEditable, Window,        ""),
    Caption(4,  kWindow,    { 3840, 480,  1335, 270 }),
    Row(Field::Textjz,    TextBox,       kWindow,    { 5400, 480,  1215, 270 }, kNoEntries,        kEditable, Window,        ""),
    Caption(5,  kWindow,    { 3840, 960,  1335, 270 }),
    Row(Field::Combo1,    ComboBox,      kWindow,    { 5400, 960,  1215, 300 }, kConcreteGrades,   kEditable, Window,        ""),
    Caption(6,  kWindow,    { 3840, 1440, 1335, 270 }),
    Row(Field::Combo2,    ComboBox,      kWindow,    { 5400, 1440, 1215, 300 }, kSteelGrades,      kEditable, Window,        ""),
    Caption(7,  kWindow,    { 3840, 1920, 1335, 270 }),
    Row(Field::Textbhc,   TextBox,       kWindow,    { 5400, 1920, 1215, 270 }, kNoEntries,        kEditable, Window,        ""),
    // Slab results
    Caption(8,  kWindow,    { 6840, 480,  1335, 270 }),
    Row(Field::Text6,     TextBox,       kWindow,    { 8400, 480,  1215, 300 }, kNoEntries,        kReadOnly, ButtonFace,    ""),
    Caption(9,  kWindow,    { 6840, 960,  1335, 270 }),
    Row(Field::Text7,     TextBox,       kWindow,    { 8400, 960,  1215, 270 }, kNoEntries,        kReadOnly, ButtonFace,    ""),
    Caption(10, kWindow,    { 6840, 1440, 1335, 270 }),
    Row(Field::Textas,    TextBox,       kWindow,    { 8400, 1440, 1215, 270 }, kNoEntries,        kReadOnly, ButtonFace,    ""),
    Caption(11, kWindow,    { 6840, 1920, 1335, 270 }),
    Row(Field::Textro,    TextBox,       kWindow,    { 8400, 1920, 1215, 270 }, kNoEntries,        kReadOnly, ButtonFace,    "45ft/fy"),
    Caption(23, kWindow,    { 6840, 2880, 1335, 270 }),
    Row(Field::Text10,    TextBox,       kWindow,    { 8400, 2880, 1215, 270 }, kNoEntries,        kReadOnly, ButtonFace,    ""),
    Caption(12, kWindow,    { 6840, 3240, 1335, 270 }),
    Row(Field::Textjspjl, TextBox,       kWindow,    { 8400, 3240, 1215, 270 }, kNoEntries,        kReadOnly, ButtonFace,    ""),
    // Slab bar set: diameter "@" spacing
    Caption(21, kWindow,    { 6840, 2400, 975,  270 }),
    Row(Field::Combo7,    ComboBox,      kWindow,    { 7920, 2400, 615,  300 }, kSlabBarDiameters, kEditable, Window,        ""),
    Caption(22, kWindow,    { 8640, 2400, 255,  270 }),
    Row(Field::Combo6,    ComboBox,      kWindow,    { 9120, 2400, 735,  300 }, kSlabBarSpacings,  kEditable, Window,        ""),
    // Beam frame, left column (inputs)
    { "Frame2",    Frame,         kWindow,    { 240,  2400, 5895, 2895 }, "雨篷梁计算",         kNoEntries,        kEditable, ButtonFace,    "" },
    Caption(14, kBeamFrame, { 240,  360,  1575, 270 }),
    Row(Field::Combo3,    ComboBox,      kBeamFrame, { 2160, 360,  735,  300 }, kBeamWidths,       kEditable, Window,        ""),
    Caption(13, kBeamFrame, { 240,  840,  1575, 270 }),
    Row(Field::Combo4,    ComboBox,      kBeamFrame, { 2160, 840,  735,  300 }, kBeamHeights,      kEditable, Window,        ""),
    Caption(15, kBeamFrame, { 240,  1320, 1575, 270 }),
    // The span box belongs to the window, not the frame, although it lies in the frame's row.
    Row(Field::Text2,     TextBox,       kWindow,    { 2400, 3720, 735,  270 }, kNoEntries,        kEditable, Window,        ""),
    Caption(19, kBeamFrame, { 240,  1800, 1575, 270 }),
    Row(Field::Text8,     TextBox,       kBeamFrame, { 2160, 1800, 735,  270 }, kNoEntries,        kEditable, Window,        ""),
    Caption(16, kBeamFrame, { 240,  2280, 1575, 270 }),
    Row(Field::Text4,     TextBox,       kBeamFrame, { 2160, 2280, 735,  270 }, kNoEntries,        kEditable, HighlightText, "荷载标准值"),
    // Beam frame, right column (results and the beam bar set)
    Caption(17, kBeamFrame, { 3120, 360,  1455, 270 }),
    Row(Field::Text3,     TextBox,       kBeamFrame, { 4800, 360,  735,  270 }, kNoEntries,        kReadOnly, ButtonFace,    ""),
    Caption(18, kBeamFrame, { 3120, 840,  1455, 270 }),
    Row(Field::Text5,     TextBox,       kBeamFrame, { 4800, 840,  735,  270 }, kNoEntries,        kReadOnly, ButtonFace,    ""),
    Caption(24, kBeamFrame, { 3120, 1320, 855,  270 }),
    Row(Field::Combo8,    ComboBox,      kBeamFrame, { 4080, 1320, 615,  300 }, kBeamBarCounts,    kEditable, Window,        ""),
    Row(Field::Combo5,    ComboBox,      kBeamFrame, { 4920, 1320, 615,  300 }, kBeamBarDiameters, kEditable, Window,        ""),
    Caption(25, kBeamFrame, { 3120, 1800, 1215, 270 }),
    Row(Field::Text11,    TextBox,       kBeamFrame, { 4560, 1800, 975,  270 }, kNoEntries,        kReadOnly, ButtonFace,    ""),
    Caption(20, kBeamFrame, { 3120, 2280, 1455, 270 }),
    Row(Field::Text9,     TextBox,       kBeamFrame, { 4800, 2280, 735,  270 }, kNoEntries,        kReadOnly, ButtonFace,    ""),
    // Calculation sheet: the box belongs to the window and stands on the frame's face.
    { "Frame1",    Frame,         kWindow,    { 6360, 3600, 3975, 3255 }, "计算书",             kNoEntries,        kEditable, ButtonFace,    "" },
    Row(Field::jss,       SheetBox,      kWindow,    { 6720, 3960, 3375, 2535 }, kNoEntries,        kReadOnly, ButtonFace,    ""),
    // Buttons
    { "Command2",  CommandButton, kWindow,    { 840,  5880, 1695, 375 }, "清空结果",            kNoEntries,        kEditable, ButtonFace,    "" },
    { "Command1",  CommandButton, kWindow,    { 3120, 5880, 1935, 375 }, "计算",                kNoEntries,        kEditable, ButtonFace,    "" },
};
// clang-format on

// Every place is a whole number of pixels at 96 dots per inch, so the controls line up exactly
// as laid out.
constexpr bool InWholePixels()
{
    for (const ControlRow &row : kControls)
        for (const int twips : { row.rect.left, row.rect.top, row.rect.width, row.rect.height })
            if (twips % kTwipsPerPixel != 0)
                return false;
    return true;
}
static_assert(InWholePixels());

} // namespace

std::span<const ControlRow> Controls()
{
    return kControls;
}

const ControlRow *FindControl(std::string_view name)
{
    const auto row = std::ranges::find(kControls, name, &ControlRow::name);
    return row == std::end(kControls) ? nullptr : &*row;
}

} // namespace quarn::main_window
