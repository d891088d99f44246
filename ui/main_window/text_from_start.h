// Text boxes that show their text from its beginning whenever they do not hold the focus.
#pragma once

#include <QObject>

class QWidget;

namespace quarn::main_window {

// A box scrolls its text to keep the caret in sight, and Qt leaves it scrolled so after the
// focus has gone: a result wider than its box would read "5.8096" for "395.8096", and a caption
// would lose its first characters. When the focus leaves a text box or a list for another control,
// the caret goes back to the start of the text; when the focus comes back, to where it was, so
// that the box behaves as before for the user in it. Switching windows and opening a menu leave
// the box as it is, as the focus comes straight back to it.
class TextFromStart final : public QObject
{
public:
    // Watches every text box and list under client, for as long as client lives.
    explicit TextFromStart(QWidget &client);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace quarn::main_window
