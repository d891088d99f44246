/*
 * Keeps each field's text and tooltip in arrays indexed by the Field value, and appends an event
 * for each port call a command makes. The queries written and boxesTitled search those events, so
 * they find nothing while recording is off or after forgetEvents. Text put in with enter leaves no
 * event, which keeps the caller's input apart from the command's own writes.
 */
#include "commands/memory_window.h"

#include <algorithm>

namespace quarn::commands {

MemoryWindow::MemoryWindow(Recording recording)
    : recording_(recording == Recording::On)
{
    for (const controls::FieldRow &row : controls::kFields)
        texts_[index(row.field)] = row.firstText;
}

void MemoryWindow::enter(Field field, std::string_view text)
{
    texts_[index(field)] = text;
}

bool MemoryWindow::written(Field field) const
{
    return std::ranges::any_of(events_,
        [field](const Event &e) { return e.kind == Event::Kind::Write && e.field == field; });
}

int MemoryWindow::boxesTitled(std::string_view title) const
{
    return static_cast<int>(std::ranges::count_if(events_,
        [title](const Event &e) { return e.kind == Event::Kind::Box && e.title == title; }));
}

void MemoryWindow::record(Event::Kind kind, std::optional<Field> field, std::string_view text,
    std::string_view title) const
{
    if (recording_)
        events_.push_back({ kind, field, std::string(text), std::string(title) });
}

std::string MemoryWindow::text(Field field) const
{
    record(Event::Kind::Read, field, texts_[index(field)], {});
    return texts_[index(field)];
}

void MemoryWindow::setText(Field field, const std::string &text)
{
    texts_[index(field)] = text;
    // Recorded even if the text is empty or unchanged, so a field that Clear empties counts as
    // written.
    record(Event::Kind::Write, field, text, {});
}

void MemoryWindow::setToolTip(Field field, const std::string &text)
{
    toolTips_[index(field)] = text;
    record(Event::Kind::ToolTip, field, text, {});
}

MessageAnswer MemoryWindow::showMessage(
    std::string_view text, std::string_view title, MessageButtons buttons)
{
    // The event keeps the text and title but not the buttons or the answer.
    record(Event::Kind::Box, std::nullopt, text, title);
    // A box with OK alone can only be answered OK.
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : answer_;
}

} // namespace quarn::commands
