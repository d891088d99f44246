#include "ui/main_window/control_table.h"

#include <algorithm>
#include <iterator>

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

// The caption fields are text boxes, not labels; the window flattens most of them when it loads.
// Result boxes stand on button face; Text4 alone on the highlight text colour.
// clang-format off
constexpr ControlRow kControls[] = {
    // name         kind           parent      Left  Top   Width Height  first text             entries            read-only  colour         tooltip
    // Slab inputs
    { "Text1_0",   TextBox,       kWindow,    { 360,  480,  1695, 270 }, "雨篷恒荷载(kn/m2)",   kNoEntries,        kEditable, Window,        "" },
    { "Texthengz", TextBox,       kWindow,    { 2400, 480,  1215, 270 }, "5",                   kNoEntries,        kEditable, Window,        "" },
    { "Text1_1",   TextBox,       kWindow,    { 360,  960,  1695, 270 }, "雨篷活荷载(kn/m2)",   kNoEntries,        kEditable, Window,        "" },
    { "Texthuoz",  TextBox,       kWindow,    { 2400, 960,  1215, 270 }, "3",                   kNoEntries,        kEditable, Window,        "" },
    { "Text1_2",   TextBox,       kWindow,    { 360,  1440, 1695, 270 }, "雨篷出挑长度(m)",     kNoEntries,        kEditable, Window,        "" },
    { "Textlen",   TextBox,       kWindow,    { 2400, 1440, 1215, 270 }, "1.5",                 kNoEntries,        kEditable, Window,        "" },
    { "Text1_3",   TextBox,       kWindow,    { 360,  1920, 1695, 270 }, "雨逢板厚度(mm)",      kNoEntries,        kEditable, Window,        "" },
    { "Texthd",    TextBox,       kWindow,    { 2400, 1920, 1215, 270 }, "150",                 kNoEntries,        kEditable, Window,        "" },
    { "Text1_4",   TextBox,       kWindow,    { 3840, 480,  1335, 270 }, "集中荷载(kn)",        kNoEntries,        kEditable, Window,        "" },
    { "Textjz",    TextBox,       kWindow,    { 5400, 480,  1215, 270 }, "0.5",                 kNoEntries,        kEditable, Window,        "" },
    { "Text1_5",   TextBox,       kWindow,    { 3840, 960,  1335, 270 }, "混凝土强度",          kNoEntries,        kEditable, Window,        "" },
    { "Combo1",    ComboBox,      kWindow,    { 5400, 960,  1215, 300 }, "C20",                 kConcreteGrades,   kEditable, Window,        "" },
    { "Text1_6",   TextBox,       kWindow,    { 3840, 1440, 1335, 270 }, "钢筋等级",            kNoEntries,        kEditable, Window,        "" },
    { "Combo2",    ComboBox,      kWindow,    { 5400, 1440, 1215, 300 }, "HPB235",              kSteelGrades,      kEditable, Window,        "" },
    { "Text1_7",   TextBox,       kWindow,    { 3840, 1920, 1335, 270 }, "保护层厚(mm)",        kNoEntries,        kEditable, Window,        "" },
    { "Textbhc",   TextBox,       kWindow,    { 5400, 1920, 1215, 270 }, "20",                  kNoEntries,        kEditable, Window,        "" },
    // Slab results
    { "Text1_8",   TextBox,       kWindow,    { 6840, 480,  1335, 270 }, "弯矩M(knm)",          kNoEntries,        kEditable, Window,        "" },
    { "Text6",     TextBox,       kWindow,    { 8400, 480,  1215, 300 }, "",                    kNoEntries,        kReadOnly, ButtonFace,    "" },
    { "Text1_9",   TextBox,       kWindow,    { 6840, 960,  1335, 270 }, "剪力V(kn)",           kNoEntries,        kEditable, Window,        "" },
    { "Text7",     TextBox,       kWindow,    { 8400, 960,  1215, 270 }, "",                    kNoEntries,        kReadOnly, ButtonFace,    "" },
    { "Text1_10",  TextBox,       kWindow,    { 6840, 1440, 1335, 270 }, "配筋AS(mm2)",         kNoEntries,        kEditable, Window,        "" },
    { "Textas",    TextBox,       kWindow,    { 8400, 1440, 1215, 270 }, "",                    kNoEntries,        kReadOnly, ButtonFace,    "" },
    { "Text1_11",  TextBox,       kWindow,    { 6840, 1920, 1335, 270 }, "理论最小配筋率%",     kNoEntries,        kEditable, Window,        "" },
    { "Textro",    TextBox,       kWindow,    { 8400, 1920, 1215, 270 }, "0.2",                 kNoEntries,        kReadOnly, ButtonFace,    "45ft/fy" },
    { "Text1_23",  TextBox,       kWindow,    { 6840, 2880, 1335, 270 }, "As(mm2)",             kNoEntries,        kEditable, Window,        "" },
    { "Text10",    TextBox,       kWindow,    { 8400, 2880, 1215, 270 }, "283",                 kNoEntries,        kReadOnly, ButtonFace,    "" },
    { "Text1_12",  TextBox,       kWindow,    { 6840, 3240, 1335, 270 }, "实际配筋率%",         kNoEntries,        kEditable, Window,        "" },
    { "Textjspjl", TextBox,       kWindow,    { 8400, 3240, 1215, 270 }, "0.43",                kNoEntries,        kReadOnly, ButtonFace,    "" },
    // Slab bar set: diameter "@" spacing
    { "Text1_21",  TextBox,       kWindow,    { 6840, 2400, 975,  270 }, "实配钢筋",            kNoEntries,        kEditable, Window,        "" },
    { "Combo7",    ComboBox,      kWindow,    { 7920, 2400, 615,  300 }, "6",                   kSlabBarDiameters, kEditable, Window,        "" },
    { "Text1_22",  TextBox,       kWindow,    { 8640, 2400, 255,  270 }, "@",                   kNoEntries,        kEditable, Window,        "" },
    { "Combo6",    ComboBox,      kWindow,    { 9120, 2400, 735,  300 }, "100",                 kSlabBarSpacings,  kEditable, Window,        "" },
    // Beam frame, left column (inputs)
    { "Frame2",    Frame,         kWindow,    { 240,  2400, 5895, 2895 }, "雨篷梁计算",         kNoEntries,        kEditable, ButtonFace,    "" },
    { "Text1_14",  TextBox,       kBeamFrame, { 240,  360,  1575, 270 }, "雨篷梁宽b(mm)",       kNoEntries,        kEditable, Window,        "" },
    { "Combo3",    ComboBox,      kBeamFrame, { 2160, 360,  735,  300 }, "200",                 kBeamWidths,       kEditable, Window,        "" },
    { "Text1_13",  TextBox,       kBeamFrame, { 240,  840,  1575, 270 }, "雨篷梁高h(mm)",       kNoEntries,        kEditable, Window,        "" },
    { "Combo4",    ComboBox,      kBeamFrame, { 2160, 840,  735,  300 }, "200",                 kBeamHeights,      kEditable, Window,        "" },
    { "Text1_15",  TextBox,       kBeamFrame, { 240,  1320, 1575, 270 }, "雨篷梁跨度(m)",       kNoEntries,        kEditable, Window,        "" },
    // The span box belongs to the window, not the frame, although it lies in the frame's row.
    { "Text2",     TextBox,       kWindow,    { 2400, 3720, 735,  270 }, "2",                   kNoEntries,        kEditable, Window,        "" },
    { "Text1_19",  TextBox,       kBeamFrame, { 240,  1800, 1575, 270 }, "保护层厚度(mm)",      kNoEntries,        kEditable, Window,        "" },
    { "Text8",     TextBox,       kBeamFrame, { 2160, 1800, 735,  270 }, "25",                  kNoEntries,        kEditable, Window,        "" },
    { "Text1_16",  TextBox,       kBeamFrame, { 240,  2280, 1575, 270 }, "梁上荷载(kn/m)",      kNoEntries,        kEditable, Window,        "" },
    { "Text4",     TextBox,       kBeamFrame, { 2160, 2280, 735,  270 }, "5",                   kNoEntries,        kEditable, HighlightText, "荷载标准值" },
    // Beam frame, right column (results and the beam bar set)
    { "Text1_17",  TextBox,       kBeamFrame, { 3120, 360,  1455, 270 }, "跨中弯矩M(kn m)",     kNoEntries,        kEditable, Window,        "" },
    { "Text3",     TextBox,       kBeamFrame, { 4800, 360,  735,  270 }, "",                    kNoEntries,        kReadOnly, ButtonFace,    "" },
    { "Text1_18",  TextBox,       kBeamFrame, { 3120, 840,  1455, 270 }, "配筋面积AS(mm2)",     kNoEntries,        kEditable, Window,        "" },
    { "Text5",     TextBox,       kBeamFrame, { 4800, 840,  735,  270 }, "",                    kNoEntries,        kReadOnly, ButtonFace,    "" },
    { "Text1_24",  TextBox,       kBeamFrame, { 3120, 1320, 855,  270 }, "实配钢筋",            kNoEntries,        kEditable, Window,        "" },
    { "Combo8",    ComboBox,      kBeamFrame, { 4080, 1320, 615,  300 }, "2",                   kBeamBarCounts,    kEditable, Window,        "" },
    { "Combo5",    ComboBox,      kBeamFrame, { 4920, 1320, 615,  300 }, "12",                  kBeamBarDiameters, kEditable, Window,        "" },
    { "Text1_25",  TextBox,       kBeamFrame, { 3120, 1800, 1215, 270 }, "As(mm2)",             kNoEntries,        kEditable, Window,        "" },
    { "Text11",    TextBox,       kBeamFrame, { 4560, 1800, 975,  270 }, "226",                 kNoEntries,        kReadOnly, ButtonFace,    "" },
    { "Text1_20",  TextBox,       kBeamFrame, { 3120, 2280, 1455, 270 }, "实际配筋率(%)",       kNoEntries,        kEditable, Window,        "" },
    { "Text9",     TextBox,       kBeamFrame, { 4800, 2280, 735,  270 }, "",                    kNoEntries,        kReadOnly, ButtonFace,    "" },
    // Calculation sheet: the box belongs to the window and stands on the frame's face.
    { "Frame1",    Frame,         kWindow,    { 6360, 3600, 3975, 3255 }, "计算书",             kNoEntries,        kEditable, ButtonFace,    "" },
    { "jss",       SheetBox,      kWindow,    { 6720, 3960, 3375, 2535 }, "",                   kNoEntries,        kReadOnly, ButtonFace,    "" },
    // Buttons
    { "Command2",  CommandButton, kWindow,    { 840,  5880, 1695, 375 }, "清空结果",            kNoEntries,        kEditable, ButtonFace,    "" },
    { "Command1",  CommandButton, kWindow,    { 3120, 5880, 1935, 375 }, "计算",                kNoEntries,        kEditable, ButtonFace,    "" },
};
// clang-format on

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

std::string CaptionName(int index)
{
    return "Text1_" + std::to_string(index);
}

} // namespace quarn::main_window
