// The main window's fields as one typed table: every text box and list that holds an input or a
// result, with the name it is laid out under, the caption field that names it and the text it
// shows when the window opens. The layout, the commands, their messages and the tests all reach
// a field through Field, so a misspelt field does not compile.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quarn::commands {

// The fields keep their control names, in the order the layout lists them. An int underneath,
// so that Qt can carry a Field in a test's data table.
enum class Field : int {
    // Slab inputs
    Texthengz, // dead load, kN/m²
    Texthuoz, // live load, kN/m²
    Textlen, // projection length, m
    Texthd, // thickness, mm
    Textjz, // concentrated load at the tip, kN
    Combo1, // concrete grade
    Combo2, // steel grade
    Textbhc, // cover, mm
    // Slab results
    Text6, // moment M
    Text7, // shear V
    Textas, // required steel area
    Textro, // minimum ratio; its tooltip names the rule that governs
    Text10, // area of the slab bar set
    Textjspjl, // actual ratio
    // Slab bar set: diameter "@" spacing
    Combo7,
    Combo6,
    // Beam inputs
    Combo3, // width, mm
    Combo4, // height, mm
    Text2, // span, m
    Text8, // cover, mm
    Text4, // load from the wall above, kN/m
    // Beam results and the beam bar set
    Text3, // mid-span moment
    Text5, // required steel area
    Combo8, // number of bars
    Combo5, // bar diameter
    Text11, // area of the beam bar set
    Text9, // ratio of the beam bar set
    // The calculation sheet
    jss,
};

inline constexpr std::size_t kFieldCount = static_cast<std::size_t>(Field::jss) + 1;

// The caption fields Text1_0 … Text1_25: their names and the texts they hold.
inline constexpr std::size_t kCaptionCount = 26;
inline constexpr std::array<std::string_view, kCaptionCount> kCaptionNames { "Text1_0", "Text1_1",
    "Text1_2", "Text1_3", "Text1_4", "Text1_5", "Text1_6", "Text1_7", "Text1_8", "Text1_9",
    "Text1_10", "Text1_11", "Text1_12", "Text1_13", "Text1_14", "Text1_15", "Text1_16", "Text1_17",
    "Text1_18", "Text1_19", "Text1_20", "Text1_21", "Text1_22", "Text1_23", "Text1_24",
    "Text1_25" };
// "雨逢" in Text1_3 stands as laid out.
inline constexpr std::array<std::string_view, kCaptionCount> kCaptionTexts { "雨篷恒荷载(kn/m2)",
    "雨篷活荷载(kn/m2)", "雨篷出挑长度(m)", "雨逢板厚度(mm)", "集中荷载(kn)", "混凝土强度",
    "钢筋等级", "保护层厚(mm)", "弯矩M(knm)", "剪力V(kn)", "配筋AS(mm2)", "理论最小配筋率%",
    "实际配筋率%", "雨篷梁高h(mm)", "雨篷梁宽b(mm)", "雨篷梁跨度(m)", "梁上荷载(kn/m)",
    "跨中弯矩M(kn m)", "配筋面积AS(mm2)", "保护层厚度(mm)", "实际配筋率(%)", "实配钢筋", "@",
    "As(mm2)", "实配钢筋", "As(mm2)" };

inline constexpr int kNoCaption = -1;

struct FieldRow
{
    Field field;
    std::string_view name;
    // The index of the caption field to its left, or kNoCaption.
    int caption;
    std::string_view firstText;
    // Two lists of a bar set share one caption, and "As(mm2)" stands twice: a message says
    // which field it means by putting these around the caption.
    std::string_view messageBefore = {};
    std::string_view messageAfter = {};
};

// clang-format off
inline constexpr std::array<FieldRow, kFieldCount> kFields { {
    { Field::Texthengz, "Texthengz", 0,  "5" },
    { Field::Texthuoz,  "Texthuoz",  1,  "3" },
    { Field::Textlen,   "Textlen",   2,  "1.5" },
    { Field::Texthd,    "Texthd",    3,  "150" },
    { Field::Textjz,    "Textjz",    4,  "0.5" },
    { Field::Combo1,    "Combo1",    5,  "C20" },
    { Field::Combo2,    "Combo2",    6,  "HPB235" },
    { Field::Textbhc,   "Textbhc",   7,  "20" },
    { Field::Text6,     "Text6",     8,  "" },
    { Field::Text7,     "Text7",     9,  "" },
    { Field::Textas,    "Textas",    10, "" },
    { Field::Textro,    "Textro",    11, "0.2" },
    { Field::Text10,    "Text10",    23, "283" },
    { Field::Textjspjl, "Textjspjl", 12, "0.43" },
    { Field::Combo7,    "Combo7",    21, "6",   "板", "直径(mm)" },
    { Field::Combo6,    "Combo6",    21, "100", "板", "间距(mm)" },
    { Field::Combo3,    "Combo3",    14, "200" },
    { Field::Combo4,    "Combo4",    13, "200" },
    { Field::Text2,     "Text2",     15, "2" },
    { Field::Text8,     "Text8",     19, "25" },
    { Field::Text4,     "Text4",     16, "5" },
    { Field::Text3,     "Text3",     17, "" },
    { Field::Text5,     "Text5",     18, "" },
    { Field::Combo8,    "Combo8",    24, "2",   "梁", "根数" },
    { Field::Combo5,    "Combo5",    24, "12",  "梁", "直径(mm)" },
    { Field::Text11,    "Text11",    25, "226", "梁实配钢筋面积" },
    { Field::Text9,     "Text9",     20, "" },
    { Field::jss,       "jss",       kNoCaption, "" },
} };
// clang-format on

constexpr const FieldRow &RowOf(Field field)
{
    return kFields[static_cast<std::size_t>(field)];
}

constexpr std::string_view NameOf(Field field)
{
    return RowOf(field).name;
}

constexpr std::string_view FirstTextOf(Field field)
{
    return RowOf(field).firstText;
}

// The field a name lays out, or nullptr: for code that meets a control by its name (a test that
// walks the window's widgets).
const FieldRow *FindField(std::string_view name);

// How a message names the field: its caption as laid out, with what tells two fields under one
// caption apart. A field without a caption is named by its control name.
std::string MessageNameOf(Field field);

} // namespace quarn::commands
