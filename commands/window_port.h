// What a command needs of the main window, and nothing more: the text of a field, writing a
// field's text or tooltip, and a modal message box whose answer it learns. The window plugs in
// its widgets; the agreement table, the fuzzer and the benchmarks plug in a window in memory.
#pragma once

#include <string>
#include <string_view>

#include "controls/window_fields.h"

namespace quarn::commands {

// A command reads and writes fields and nothing else of the window: it names them as the control
// model does.
using controls::Field;

enum class MessageButtons { Ok, OkCancel };
enum class MessageAnswer { Ok, Cancel };

class WindowPort
{
public:
    virtual ~WindowPort() = default;

    // The text of a text box, of a list's edit field (typed or picked) or of the sheet.
    virtual std::string text(Field field) const = 0;
    virtual void setText(Field field, const std::string &text) = 0;
    virtual void setToolTip(Field field, const std::string &text) = 0;
    // Returns once the box is dismissed: OK is the default; Esc and the close box answer Cancel
    // (or OK when OK is the only button). Texts are UTF-8.
    virtual MessageAnswer showMessage(
        std::string_view text, std::string_view title, MessageButtons buttons)
        = 0;
};

} // namespace quarn::commands
