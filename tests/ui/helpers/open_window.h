// The main window as a test of it opens it: new, its message boxes answered by a fresh script,
// shown and active.
#pragma once

#include <QTest>

#include <memory>

#include "tests/ui/helpers/scripted_messages.h"
#include "ui/main_window/form1.h"

namespace quarn::testing {

// False when the window does not become the active one.
[[nodiscard]] inline bool openMainWindow(
    std::unique_ptr<main_window::Form1> &window, ScriptedMessages &messages)
{
    messages = ScriptedMessages();
    window = std::make_unique<main_window::Form1>(nullptr, &messages);
    window->show();
    return QTest::qWaitForWindowActive(window.get());
}

} // namespace quarn::testing
