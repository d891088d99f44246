#include "ui/main_window/client_area.h"

#include <QEvent>

#include "ui/main_window/system_colours.h"

namespace quarn::main_window {

ClientArea::ClientArea(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    PaintBackground(this, controls::ColourRole::ButtonFace);
}

void ClientArea::changeEvent(QEvent *event)
{
    // A new application palette reaches the area as a change of the roles it inherits.
    if (event->type() == QEvent::PaletteChange && !repainting_) {
        repainting_ = true;
        RepaintSystemColours(this);
        repainting_ = false;
    }
    QWidget::changeEvent(event);
}

} // namespace quarn::main_window
