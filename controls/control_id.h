// A control of the main window by its type: a field, a caption field, a button or a frame. Each
// kind names its controls in its own table, so a misspelt control does not compile.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <variant>

#include "controls/window_captions.h"
#include "controls/window_controls.h"
#include "controls/window_fields.h"

namespace quarn::controls {

using ControlId = std::variant<Field, Caption, Button, Frame>;

inline constexpr std::size_t kControlCount
    = kFieldCount + kCaptionCount + kButtons.size() + kFrames.size();

// The name the control is laid out under.
constexpr std::string_view NameOf(ControlId id)
{
    return std::visit([](auto which) { return NameOf(which); }, id);
}

// The control's place among all kControlCount: the fields first, then the caption fields, the
// buttons and the frames.
constexpr std::size_t IndexOf(ControlId id)
{
    constexpr std::size_t kStarts[] = { 0, kFieldCount, kFieldCount + kCaptionCount,
        kFieldCount + kCaptionCount + kButtons.size() };
    return kStarts[id.index()]
        + std::visit([](auto which) { return static_cast<std::size_t>(which); }, id);
}

// Whether the ids, one taken from each row by id, name every control of the window once each: a
// table that leaves a control out or names one twice does not compile.
template <class Rows, class Id> constexpr bool NamesEveryControlOnce(const Rows &rows, Id id)
{
    std::array<int, kControlCount> seen {};
    for (const auto &row : rows)
        ++seen[IndexOf(id(row))];
    return std::ranges::all_of(seen, [](int times) { return times == 1; });
}

} // namespace quarn::controls
