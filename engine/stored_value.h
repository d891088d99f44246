// Checks on the 32-bit values the design stores between its steps.
#pragma once

#include <cmath>
#include <initializer_list>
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

// A stored value of a step and the name the engineer knows it by.
struct StoredQuantity
{
    float value;
    std::string_view quantity;
};

// The values a step stores, checked in the order given: the first that does not fit stops it.
inline std::optional<DesignError> CheckStored(std::initializer_list<StoredQuantity> values)
{
    for (const auto &[value, quantity] : values)
        if (auto error = CheckStored(value, quantity))
            return error;
    return std::nullopt;
}

} // namespace quarn
