// The main window's fields held in memory, for running the commands without a toolkit: the
// agreement table, the fuzzer and the benchmarks drive the window's own commands through it. It
// records every read, write and box in the order the command does them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/window_port.h"

namespace quarn::commands {

class MemoryWindow final : public WindowPort
{
public:
    struct Event
    {
        enum class Kind { Read, Write, ToolTip, Box };
        Kind kind;
        std::optional<Field> field; // none for a box, which belongs to no field
        std::string text;
        std::string title; // of a box
    };

    // Whether the window keeps a record of what the commands do; a benchmark needs none.
    enum class Recording { On, Off };

    // Every field shows its first text.
    explicit MemoryWindow(Recording recording = Recording::On);

    // What the engineer typed or picked, before a command runs; not recorded.
    void enter(Field field, std::string_view text);
    // The text a field shows now; not recorded.
    const std::string &shown(Field field) const { return texts_[index(field)]; }
    const std::string &toolTip(Field field) const { return toolTips_[index(field)]; }

    // How the next boxes are answered; OK unless told otherwise.
    void answerBoxesWith(MessageAnswer answer) { answer_ = answer; }

    const std::vector<Event> &events() const { return events_; }
    void forgetEvents() { events_.clear(); }
    // Whether the recorded events wrote the field (its text, not its tooltip).
    bool written(Field field) const;
    // How many of the recorded boxes have this title.
    int boxesTitled(std::string_view title) const;

    std::string text(Field field) const override;
    void setText(Field field, const std::string &text) override;
    void setToolTip(Field field, const std::string &text) override;
    MessageAnswer showMessage(
        std::string_view text, std::string_view title, MessageButtons buttons) override;

private:
    static std::size_t index(Field field) { return static_cast<std::size_t>(field); }
    void record(Event::Kind kind, std::optional<Field> field, std::string_view text,
        std::string_view title) const;

    std::array<std::string, controls::kFieldCount> texts_;
    std::array<std::string, controls::kFieldCount> toolTips_;
    bool recording_;
    MessageAnswer answer_ = MessageAnswer::Ok;
    // Reading is part of what a command does, so a read is recorded although it changes nothing.
    mutable std::vector<Event> events_;
};

} // namespace quarn::commands
