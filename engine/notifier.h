// How the engine tells the engineer that a section is over-reinforced.
#pragma once

#include <string_view>

namespace quarn {

inline constexpr std::string_view kOverReinforcedText = "超筋，请修改梁板截面！";
inline constexpr std::string_view kOverReinforcedTitle = "超筋信息";

// The window plugs in a modal message box; tests plug in a recorder. The call returns only once
// the engineer has dismissed the message, so the design goes on after it, with a steel area of 0.
class OverReinforcementNotifier
{
public:
    virtual ~OverReinforcementNotifier() = default;
    virtual void NotifyOverReinforced() = 0;
};

} // namespace quarn
