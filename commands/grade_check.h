// The check on the two grade lists: only known grade names may stand when the focus leaves them.
#pragma once

#include <span>
#include <string_view>

#include "commands/window_port.h"

namespace quarn::commands {

struct GradeList
{
    Field list;
    // Compared with the whole text, case included: "Hpb235" or " C20" is no grade name.
    std::span<const std::string_view> accepted;
};

// C40 is taken although the list offers no such entry and the strength table has no row for it;
// neither have the lower-case names. The calculation then reports the missing strengths itself.
inline constexpr std::string_view kConcreteGradeNames[]
    = { "c20", "C20", "c25", "C25", "c30", "C30", "c35", "C35", "c40", "C40" };
inline constexpr std::string_view kSteelGradeNames[]
    = { "HPB235", "hpb235", "HRB335", "hrb335", "HRB400", "hrb400" };

inline constexpr GradeList kGradeLists[] = {
    { Field::Combo1, kConcreteGradeNames },
    { Field::Combo2, kSteelGradeNames },
};

// True when the text of the list is one of the accepted names. Otherwise puts the list's first
// text back ("C20", "HPB235"), shows the refusal box, waits until it is closed and returns false:
// the typed text is lost and the focus is to stay in the list.
bool GradeCheck(WindowPort &window, const GradeList &grades);

} // namespace quarn::commands
