// The main window's client area: the surface below the menu bar on which every control sits.
#pragma once

#include <QWidget>

namespace quarn::main_window {

// Button face, without a layout: the controls keep their places and sizes whatever the size of
// the window. The backgrounds are copies of system colours, so when the user's colour scheme
// changes the area paints itself and its controls again.
class ClientArea final : public QWidget
{
public:
    explicit ClientArea(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    // Painting the area changes its own palette once more; that change is not a new scheme.
    bool repainting_ = false;
};

} // namespace quarn::main_window
