// The main window's buttons and frames as typed tables, like its fields: each laid out under the
// name of its enumerator (NameOf), with the caption it shows.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "controls/enum_table.h"

namespace quarn::controls {

// The buttons and frames keep their control names.
enum class Button : int { Command1, Command2 };
enum class Frame : int { Frame1, Frame2 };

struct ButtonRow
{
    Button button;
    std::string_view caption;
};

struct FrameRow
{
    Frame frame;
    std::string_view caption;
};

inline constexpr std::array<ButtonRow, 2> kButtons { {
    { Button::Command1, "计算" },
    { Button::Command2, "清空结果" },
} };
static_assert(RowsInEnumerationOrder<&ButtonRow::button, ButtonRow>(kButtons));

// Frame1 holds the calculation sheet, Frame2 the beam.
inline constexpr std::array<FrameRow, 2> kFrames { {
    { Frame::Frame1, "计算书" },
    { Frame::Frame2, "雨篷梁计算" },
} };
static_assert(RowsInEnumerationOrder<&FrameRow::frame, FrameRow>(kFrames));

template <> struct TableOf<Button>
{
    static constexpr const auto &kRows = kButtons;
};

template <> struct TableOf<Frame>
{
    static constexpr const auto &kRows = kFrames;
};

} // namespace quarn::controls
