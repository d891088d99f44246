// The outcome of a design step: its value, or a Chinese message saying which input stops it.
#pragma once

#include <string>

#include "text/value_or_error.h"

namespace quarn {

// Why a computation cannot go on, in words the engineer reads in a message box: what is wrong and
// which input causes it.
struct DesignError
{
    std::string message;
};

template <typename T> using DesignResult = ValueOrError<T, DesignError>;

} // namespace quarn
