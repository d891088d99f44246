// The steps every command is made of: read a number from a field, check a design step, write a
// field. A field that holds no number, or a design step that fails, shows one box naming the
// field or the cause, and the command ends there: the fields not yet written keep their texts.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "commands/window_port.h"
#include "engine/design_result.h"
#include "engine/notifier.h"
#include "text/number_text.h"

namespace quarn::commands {

class CommandSteps
{
public:
    explicit CommandSteps(WindowPort &port)
        : port_(port)
    { }

    std::string text(Field field) const { return port_.text(field); }
    void write(Field field, const std::string &text) { port_.setText(field, text); }

    // The number the field shows, read with parse; otherwise the input error box, naming the
    // field by its caption.
    template <typename T> std::optional<T> read(Field field, Parsed<T> (*parse)(std::string_view))
    {
        const Parsed<T> value = parse(port_.text(field));
        if (!value) {
            reportInvalidNumber(field, value.error());
            return std::nullopt;
        }
        return *value;
    }
    std::optional<float> readSingle(Field field) { return read(field, ParseSingle); }
    // The numbers of a run of fields, read in the order given into their places; false at the
    // first that holds none, its box shown and the fields after it not read.
    bool readSingles(std::initializer_list<std::pair<Field, float *>> fields)
    {
        for (const auto &[field, value] : fields) {
            const auto number = readSingle(field);
            if (!number)
                return false;
            *value = *number;
        }
        return true;
    }

    // The value of a design step; otherwise the calculation error box with the step's message.
    template <typename T> std::optional<T> check(const DesignResult<T> &result)
    {
        if (!result) {
            reportDesignError(result.error());
            return std::nullopt;
        }
        return *result;
    }

private:
    void reportInvalidNumber(Field field, ParseError error);
    void reportDesignError(const DesignError &error);

    WindowPort &port_;
};

// The over-reinforcement message of the engine as a box of the window.
class OverReinforcementBox final : public OverReinforcementNotifier
{
public:
    explicit OverReinforcementBox(WindowPort &port)
        : port_(port)
    { }
    void notifyOverReinforced() override;

private:
    WindowPort &port_;
};

} // namespace quarn::commands
