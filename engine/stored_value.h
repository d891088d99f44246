// Checks on the 32-bit values the design stores between its steps.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/design_result.h"

namespace quarn {

// A quantity that no longer fits a 32-bit float (or is no number at all) stops the design: the
// engineer is told which quantity, instead of seeing "inf" among the results.
template <typename Number>
std::optional<DesignError> CheckStored(Number value, std::string_view quantity)
{
    if (std::isfinite(value))
        return std::nullopt;
    return DesignError { "计算结果" + std::string(quantity) + "超出数值范围，请检查输入的数据。" };
}

} // namespace quarn
