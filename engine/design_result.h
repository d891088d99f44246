// The outcome of a design step: its value, or a Chinese message saying which input stops it.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace quarn {

// Why a computation cannot go on, in words the engineer reads in a message box: what is wrong and
// which input causes it.
struct DesignError
{
    std::string message;
};

template <typename T> class DesignResult
{
public:
    DesignResult(T value)
        : state_(std::move(value))
    { }
    DesignResult(DesignError error)
        : state_(std::move(error))
    { }

    explicit operator bool() const { return std::holds_alternative<T>(state_); }
    bool has_value() const { return std::holds_alternative<T>(state_); }
    const T &value() const { return std::get<T>(state_); }
    const T &operator*() const { return value(); }
    const T *operator->() const { return &value(); }
    const DesignError &error() const { return std::get<DesignError>(state_); }

private:
    std::variant<T, DesignError> state_;
};

} // namespace quarn
