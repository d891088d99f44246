// The outcome of a step that may fail: its value, or why there is none. Failures are values,
// never exceptions, so an event handler can always report them and carry on.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <variant>

namespace quarn {

// Taking the value of a failed step (or the error of a successful one) is a mistake in the
// program, not in the engineer's input: it stops the program with a message in every build, so
// that a wrong result can never be shown in its place.
[[noreturn]] inline void WrongSideOfOutcome(const char *asked)
{
    std::fputs(asked, stderr);
    std::fputc('\n', stderr);
    std::abort();
}

template <typename T, typename Error> class ValueOrError
{
public:
    constexpr ValueOrError(T value)
        : state_(std::in_place_index<0>, std::move(value))
    { }
    constexpr ValueOrError(Error error)
        : state_(std::in_place_index<1>, std::move(error))
    { }

    constexpr explicit operator bool() const { return state_.index() == 0; }
    constexpr bool hasValue() const { return state_.index() == 0; }

    constexpr const T &value() const
    {
        if (!hasValue())
            WrongSideOfOutcome("the value of a step that failed was taken");
        return *std::get_if<0>(&state_);
    }
    constexpr const T &operator*() const { return value(); }
    constexpr const T *operator->() const { return &value(); }

    constexpr const Error &error() const
    {
        if (hasValue())
            WrongSideOfOutcome("the error of a step that succeeded was taken");
        return *std::get_if<1>(&state_);
    }

private:
    std::variant<T, Error> state_;
};

} // namespace quarn
