// The main window's fields as one typed table: every text box and list that holds an input or a
// result, laid out under the name of its enumerator (NameOf), with the caption field that names it
// and the text it shows when the window opens. The layout, the commands, their messages and the
// tests all reach a field through Field, so a misspelt field does not compile.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "controls/enum_table.h"
#include "controls/window_captions.h"

namespace quarn::controls {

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

// A field without a caption field beside it.
inline constexpr std::optional<Caption> kNoCaption = std::nullopt;

struct FieldRow
{
    Field field;
    // The caption field to its left, or kNoCaption.
    std::optional<Caption> caption;
    std::string_view firstText;
    // Two lists of a bar set share one caption, and "As(mm2)" stands twice. A message says which
    // field it means with messagePrefix before the caption and captionDetail after it; a screen
    // reader, which reads the field in its place beside the caption, says only captionDetail
    // after the caption.
    std::string_view messagePrefix = {};
    std::string_view captionDetail = {};
};

// clang-format off
inline constexpr std::array<FieldRow, kFieldCount> kFields { {
    { Field::Texthengz, Caption::Text1_0,   "5" },
    { Field::Texthuoz,  Caption::Text1_1,   "3" },
    { Field::Textlen,   Caption::Text1_2,   "1.5" },
    { Field::Texthd,    Caption::Text1_3,   "150" },
    { Field::Textjz,    Caption::Text1_4,   "0.5" },
    { Field::Combo1,    Caption::Text1_5,   "C20" },
    { Field::Combo2,    Caption::Text1_6,   "HPB235" },
    { Field::Textbhc,   Caption::Text1_7,   "20" },
    { Field::Text6,     Caption::Text1_8,   "" },
    { Field::Text7,     Caption::Text1_9,   "" },
    { Field::Textas,    Caption::Text1_10,  "" },
    { Field::Textro,    Caption::Text1_11,  "0.2" },
    { Field::Text10,    Caption::Text1_23,  "283" },
    { Field::Textjspjl, Caption::Text1_12,  "0.43" },
    { Field::Combo7,    Caption::Text1_21,  "6",   "板", "直径(mm)" },
    { Field::Combo6,    Caption::Text1_21,  "100", "板", "间距(mm)" },
    { Field::Combo3,    Caption::Text1_14,  "200" },
    { Field::Combo4,    Caption::Text1_13,  "200" },
    { Field::Text2,     Caption::Text1_15,  "2" },
    { Field::Text8,     Caption::Text1_19,  "25" },
    { Field::Text4,     Caption::Text1_16,  "5" },
    { Field::Text3,     Caption::Text1_17,  "" },
    { Field::Text5,     Caption::Text1_18,  "" },
    { Field::Combo8,    Caption::Text1_24,  "2",   "梁", "根数" },
    { Field::Combo5,    Caption::Text1_24,  "12",  "梁", "直径(mm)" },
    { Field::Text11,    Caption::Text1_25,  "226", "梁实配钢筋面积" },
    { Field::Text9,     Caption::Text1_20,  "" },
    { Field::jss,       kNoCaption,         "" },
} };
// clang-format on
static_assert(RowsInEnumerationOrder<&FieldRow::field, FieldRow>(kFields));

template <> struct TableOf<Field>
{
    static constexpr const auto &kRows = kFields;
};

constexpr std::string_view FirstTextOf(Field field)
{
    return RowOf(field).firstText;
}

// How a message names the field: its caption as laid out, with what tells two fields under one
// caption apart around it ("板实配钢筋直径(mm)"). The calculation sheet, which has no caption
// field, is named by its control name.
std::string MessageNameOf(Field field);

// What a screen reader calls the field: the caption beside it as laid out ("雨篷恒荷载(kn/m2)"),
// and for the lists of a bar set what each holds after a space ("实配钢筋 直径(mm)"); the
// calculation sheet is named by the frame it stands in ("计算书").
std::string SpokenNameOf(Field field);

} // namespace quarn::controls
