#include "controls/control_table.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>

#include "engine/grades.h"
#include "engine/slab_design.h"

namespace quarn::controls {
namespace {

using ControlKind::ComboBox;
using ControlKind::CommandButton;
using ControlKind::SheetBox;
using ControlKind::TextBox;
using enum ColourRole;
using enum Caption;

constexpr std::optional<Frame> kWindow = std::nullopt;
constexpr std::optional<Frame> kBeamFrame = Frame::Frame2;

// The names of a strength table's grades, in the table's order.
template <class Grade, std::size_t Count>
constexpr std::array<std::string_view, Count> GradeNames(const std::array<Grade, Count> &grades)
{
    std::array<std::string_view, Count> names {};
    std::ranges::transform(grades, names.begin(), &Grade::name);
    return names;
}

// The list entries, in the order the lists show them. The grade lists offer every grade the
// strength tables hold. The bar diameters and bar counts carry a leading zero, while the lists
// open on "6" and "2", which are not entries.
constexpr auto kConcreteGradeNames = GradeNames(kConcreteGrades);
constexpr auto kSteelGradeNames = GradeNames(kSteelGrades);
constexpr std::string_view kSlabBarDiameters[] = { "06", "08", "10", "12", "14", "16", "18" };
constexpr std::string_view kSlabBarSpacings[] = { "100", "120", "150", "180", "200" };
constexpr std::string_view kBeamWidths[] = { "200", "240", "250", "300", "350", "370", "400" };
constexpr std::string_view kBeamHeights[]
    = { "200", "250", "300", "350", "400", "450", "500", "550" };
constexpr std::string_view kBeamBarCounts[] = { "02", "03", "04", "05", "06" };
constexpr std::string_view kBeamBarDiameters[] = { "12", "14", "16", "18", "20", "22", "25" };

constexpr std::span<const std::string_view> kNoEntries {};

using Parent = std::optional<Frame>;

// How a field is laid out, each setting named where it differs from an ordinary input box on the
// window's face.
struct FieldLook
{
    TwipsRect rect;
    ControlKind kind = TextBox;
    Parent parent = kWindow;
    std::span<const std::string_view> entries = kNoEntries;
    bool readOnly = false;
    ColourRole colour = Window;
    std::string_view tooltip = {};
};

// A field of the window: its first text is that of the field table.
constexpr ControlRow Row(Field field, const FieldLook &look)
{
    return { .id = field,
        .kind = look.kind,
        .parent = look.parent,
        .rect = look.rect,
        .firstText = FirstTextOf(field),
        .entries = look.entries,
        .readOnly = look.readOnly,
        .colour = look.colour,
        .tooltip = look.tooltip };
}

// A caption field: an ordinary editable text box holding its caption.
constexpr ControlRow CaptionControl(Caption caption, Parent parent, TwipsRect rect)
{
    return { .id = caption,
        .kind = TextBox,
        .parent = parent,
        .rect = rect,
        .firstText = RowOf(caption).text };
}

// A frame on the window's face, captioned as the frame table says.
constexpr ControlRow FrameControl(Frame frame, TwipsRect rect)
{
    return { .id = frame,
        .kind = ControlKind::Frame,
        .rect = rect,
        .firstText = RowOf(frame).caption,
        .colour = ButtonFace };
}

// A button of the window, captioned as the button table says.
constexpr ControlRow ButtonControl(Button button, TwipsRect rect)
{
    return { .id = button,
        .kind = CommandButton,
        .rect = rect,
        .firstText = RowOf(button).caption,
        .colour = ButtonFace };
}

// The caption fields are text boxes, not labels; the window flattens most of them when it loads.
// Result boxes stand on button face; Text4 alone on the highlight text colour.
// clang-format off
constexpr ControlRow kControls[] = {
    // CaptionControl(caption, parent, place), Row(field, look), FrameControl(frame, place) or
    // ButtonControl(button, place); names and first texts come from the tables of controls/.
    // Place: Left, Top, Width, Height.
    // Slab inputs
    CaptionControl(Text1_0,  kWindow,    { 360,  480,  1695, 270 }),
    Row(Field::Texthengz, { .rect = { 2400, 480, 1215, 270 } }),
    CaptionControl(Text1_1,  kWindow,    { 360,  960,  1695, 270 }),
    Row(Field::Texthuoz, { .rect = { 2400, 960, 1215, 270 } }),
    CaptionControl(Text1_2,  kWindow,    { 360,  1440, 1695, 270 }),
    Row(Field::Textlen, { .rect = { 2400, 1440, 1215, 270 } }),
    CaptionControl(Text1_3,  kWindow,    { 360,  1920, 1695, 270 }),
    Row(Field::Texthd, { .rect = { 2400, 1920, 1215, 270 } }),
    CaptionControl(Text1_4,  kWindow,    { 3840, 480,  1335, 270 }),
    Row(Field::Textjz, { .rect = { 5400, 480, 1215, 270 } }),
    CaptionControl(Text1_5,  kWindow,    { 3840, 960,  1335, 270 }),
    Row(Field::Combo1, { .rect = { 5400, 960, 1215, 300 }, .kind = ComboBox, .entries = kConcreteGradeNames }),
    CaptionControl(Text1_6,  kWindow,    { 3840, 1440, 1335, 270 }),
    Row(Field::Combo2, { .rect = { 5400, 1440, 1215, 300 }, .kind = ComboBox, .entries = kSteelGradeNames }),
    CaptionControl(Text1_7,  kWindow,    { 3840, 1920, 1335, 270 }),
    Row(Field::Textbhc, { .rect = { 5400, 1920, 1215, 270 } }),
    // Slab results
    CaptionControl(Text1_8,  kWindow,    { 6840, 480,  1335, 270 }),
    Row(Field::Text6, { .rect = { 8400, 480, 1215, 300 }, .readOnly = true, .colour = ButtonFace }),
    CaptionControl(Text1_9,  kWindow,    { 6840, 960,  1335, 270 }),
    Row(Field::Text7, { .rect = { 8400, 960, 1215, 270 }, .readOnly = true, .colour = ButtonFace }),
    CaptionControl(Text1_10, kWindow,    { 6840, 1440, 1335, 270 }),
    Row(Field::Textas, { .rect = { 8400, 1440, 1215, 270 }, .readOnly = true, .colour = ButtonFace }),
    CaptionControl(Text1_11, kWindow,    { 6840, 1920, 1335, 270 }),
    Row(Field::Textro, { .rect = { 8400, 1920, 1215, 270 }, .readOnly = true, .colour = ButtonFace, .tooltip = kRhoMinNoteRatio }),
    CaptionControl(Text1_23, kWindow,    { 6840, 2880, 1335, 270 }),
    Row(Field::Text10, { .rect = { 8400, 2880, 1215, 270 }, .readOnly = true, .colour = ButtonFace }),
    CaptionControl(Text1_12, kWindow,    { 6840, 3240, 1335, 270 }),
    Row(Field::Textjspjl, { .rect = { 8400, 3240, 1215, 270 }, .readOnly = true, .colour = ButtonFace }),
    // Slab bar set: diameter "@" spacing
    CaptionControl(Text1_21, kWindow,    { 6840, 2400, 975,  270 }),
    Row(Field::Combo7, { .rect = { 7920, 2400, 615, 300 }, .kind = ComboBox, .entries = kSlabBarDiameters }),
    CaptionControl(Text1_22, kWindow,    { 8640, 2400, 255,  270 }),
    Row(Field::Combo6, { .rect = { 9120, 2400, 735, 300 }, .kind = ComboBox, .entries = kSlabBarSpacings }),
    // Beam frame, left column (inputs)
    FrameControl(Frame::Frame2, { 240,  2400, 5895, 2895 }),
    CaptionControl(Text1_14, kBeamFrame, { 240,  360,  1575, 270 }),
    Row(Field::Combo3, { .rect = { 2160, 360, 735, 300 }, .kind = ComboBox, .parent = kBeamFrame, .entries = kBeamWidths }),
    CaptionControl(Text1_13, kBeamFrame, { 240,  840,  1575, 270 }),
    Row(Field::Combo4, { .rect = { 2160, 840, 735, 300 }, .kind = ComboBox, .parent = kBeamFrame, .entries = kBeamHeights }),
    CaptionControl(Text1_15, kBeamFrame, { 240,  1320, 1575, 270 }),
    // The span box belongs to the window, not the frame, although it lies in the frame's row.
    Row(Field::Text2, { .rect = { 2400, 3720, 735, 270 } }),
    CaptionControl(Text1_19, kBeamFrame, { 240,  1800, 1575, 270 }),
    Row(Field::Text8, { .rect = { 2160, 1800, 735, 270 }, .parent = kBeamFrame }),
    CaptionControl(Text1_16, kBeamFrame, { 240,  2280, 1575, 270 }),
    Row(Field::Text4, { .rect = { 2160, 2280, 735, 270 }, .parent = kBeamFrame, .colour = HighlightText, .tooltip = "荷载标准值" }),
    // Beam frame, right column (results and the beam bar set)
    CaptionControl(Text1_17, kBeamFrame, { 3120, 360,  1455, 270 }),
    Row(Field::Text3, { .rect = { 4800, 360, 735, 270 }, .parent = kBeamFrame, .readOnly = true, .colour = ButtonFace }),
    CaptionControl(Text1_18, kBeamFrame, { 3120, 840,  1455, 270 }),
    Row(Field::Text5, { .rect = { 4800, 840, 735, 270 }, .parent = kBeamFrame, .readOnly = true, .colour = ButtonFace }),
    CaptionControl(Text1_24, kBeamFrame, { 3120, 1320, 855,  270 }),
    Row(Field::Combo8, { .rect = { 4080, 1320, 615, 300 }, .kind = ComboBox, .parent = kBeamFrame, .entries = kBeamBarCounts }),
    Row(Field::Combo5, { .rect = { 4920, 1320, 615, 300 }, .kind = ComboBox, .parent = kBeamFrame, .entries = kBeamBarDiameters }),
    CaptionControl(Text1_25, kBeamFrame, { 3120, 1800, 1215, 270 }),
    Row(Field::Text11, { .rect = { 4560, 1800, 975, 270 }, .parent = kBeamFrame, .readOnly = true, .colour = ButtonFace }),
    CaptionControl(Text1_20, kBeamFrame, { 3120, 2280, 1455, 270 }),
    Row(Field::Text9, { .rect = { 4800, 2280, 735, 270 }, .parent = kBeamFrame, .readOnly = true, .colour = ButtonFace }),
    // Calculation sheet: the box belongs to the window and stands on the frame's face.
    FrameControl(Frame::Frame1, { 6360, 3600, 3975, 3255 }),
    Row(Field::jss, { .rect = { 6720, 3960, 3375, 2535 }, .kind = SheetBox, .readOnly = true, .colour = ButtonFace }),
    // Buttons
    ButtonControl(Button::Command2, { 840,  5880, 1695, 375 }),
    ButtonControl(Button::Command1, { 3120, 5880, 1935, 375 }),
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

// The window builds each control once, and builds a frame before the controls it holds.
static_assert(NamesEveryControlOnce(kControls, [](const ControlRow &row) { return row.id; }));
constexpr bool FramesBeforeTheirControls()
{
    for (std::size_t i = 0; i < std::size(kControls); ++i) {
        const std::optional<Frame> parent = kControls[i].parent;
        if (parent && std::ranges::none_of(kControls, kControls + i, [&](const ControlRow &row) {
                return row.id == ControlId(*parent);
            }))
            return false;
    }
    return true;
}
static_assert(FramesBeforeTheirControls());

} // namespace

std::span<const ControlRow> Controls()
{
    return kControls;
}

std::span<const std::string_view> EntriesOf(Field list)
{
    const auto row = std::ranges::find(kControls, ControlId(list), &ControlRow::id);
    return row == std::end(kControls) ? kNoEntries : row->entries;
}

} // namespace quarn::controls
