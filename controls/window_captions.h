// The main window's caption fields as one typed table: the text boxes Text1_0 … Text1_25 that
// name the fields beside them, each with the text it holds.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "controls/enum_table.h"

namespace quarn::controls {

// The caption fields keep their control names.
// clang-format off
enum class Caption : int {
    Text1_0, Text1_1, Text1_2, Text1_3, Text1_4, Text1_5, Text1_6, Text1_7, Text1_8, Text1_9,
    Text1_10, Text1_11, Text1_12, Text1_13, Text1_14, Text1_15, Text1_16, Text1_17, Text1_18,
    Text1_19, Text1_20, Text1_21, Text1_22, Text1_23, Text1_24, Text1_25,
};
// clang-format on

inline constexpr std::size_t kCaptionCount = static_cast<std::size_t>(Caption::Text1_25) + 1;

struct CaptionRow
{
    Caption caption;
    std::string_view text;
};

// "雨逢" in Text1_3 stands as laid out.
// clang-format off
inline constexpr std::array<CaptionRow, kCaptionCount> kCaptions { {
    { Caption::Text1_0,  "雨篷恒荷载(kn/m2)" },
    { Caption::Text1_1,  "雨篷活荷载(kn/m2)" },
    { Caption::Text1_2,  "雨篷出挑长度(m)" },
    { Caption::Text1_3,  "雨逢板厚度(mm)" },
    { Caption::Text1_4,  "集中荷载(kn)" },
    { Caption::Text1_5,  "混凝土强度" },
    { Caption::Text1_6,  "钢筋等级" },
    { Caption::Text1_7,  "保护层厚(mm)" },
    { Caption::Text1_8,  "弯矩M(knm)" },
    { Caption::Text1_9,  "剪力V(kn)" },
    { Caption::Text1_10, "配筋AS(mm2)" },
    { Caption::Text1_11, "理论最小配筋率%" },
    { Caption::Text1_12, "实际配筋率%" },
    { Caption::Text1_13, "雨篷梁高h(mm)" },
    { Caption::Text1_14, "雨篷梁宽b(mm)" },
    { Caption::Text1_15, "雨篷梁跨度(m)" },
    { Caption::Text1_16, "梁上荷载(kn/m)" },
    { Caption::Text1_17, "跨中弯矩M(kn m)" },
    { Caption::Text1_18, "配筋面积AS(mm2)" },
    { Caption::Text1_19, "保护层厚度(mm)" },
    { Caption::Text1_20, "实际配筋率(%)" },
    { Caption::Text1_21, "实配钢筋" },
    { Caption::Text1_22, "@" },
    { Caption::Text1_23, "As(mm2)" },
    { Caption::Text1_24, "实配钢筋" },
    { Caption::Text1_25, "As(mm2)" },
} };
// clang-format on
static_assert(RowsInEnumerationOrder<&CaptionRow::caption, CaptionRow>(kCaptions));

template <> struct TableOf<Caption>
{
    static constexpr const auto &kRows = kCaptions;
};

} // namespace quarn::controls
