// The About window: title, version, what the program computes, and a warning.
#pragma once

#include <QDialog>
#include <QPointer>

#include <array>
#include <cstddef>

#include "ui/about_window/about_layout.h"

namespace quarn::about_window {

class frmAbout : public QDialog
{
    Q_OBJECT
public:
    // Opens a new About window, modeless and without a parent widget. It hides nothing itself;
    // when it closes (OK, Enter, Esc, its close box) it shows mainWindow again and destroys
    // itself.
    static frmAbout *open(QWidget *mainWindow);

    // Every way of closing ends here: OK and Enter accept, Esc and the close box reject.
    void done(int result) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    explicit frmAbout(QWidget *mainWindow);
    void buildControls();
    // The caption, the version and the title, written as the window loads.
    void writeTexts();
    void fitLabelTexts();

    // The control built for a row of the layout.
    template <class T> T *control(Control which) const
    {
        return static_cast<T *>(controls_[static_cast<std::size_t>(which)]);
    }

    QPointer<QWidget> mainWindow_;
    std::array<QWidget *, kControls.size()> controls_ {};
};

} // namespace quarn::about_window
