#include "ui/main_window/system_colours.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace quarn::main_window {
namespace {

constexpr char kRoleProperty[] = "colourRole";

QPalette::ColorRole SystemColour(controls::ColourRole role)
{
    switch (role) {
    case controls::ColourRole::ButtonFace:
        return QPalette::Button;
    case controls::ColourRole::HighlightText:
        return QPalette::HighlightedText;
    case controls::ColourRole::Window:
        break;
    }
    return QPalette::Base;
}

// Text boxes fill their background with the base colour, frames and the client area with the
// window colour. Only that one role is set: a role set on a frame would pass on to the controls
// it holds.
QPalette::ColorRole BackgroundOf(const QWidget *control)
{
    const bool textBox = qobject_cast<const QLineEdit *>(control)
        || qobject_cast<const QAbstractScrollArea *>(control);
    return textBox ? QPalette::Base : QPalette::Window;
}

} // namespace

void PaintBackground(QWidget *control, controls::ColourRole role)
{
    control->setProperty(kRoleProperty, static_cast<int>(role));
    QPalette palette = control->palette();
    palette.setColor(BackgroundOf(control), QGuiApplication::palette().color(SystemColour(role)));
    control->setPalette(palette);
}

void RepaintSystemColours(QWidget *root)
{
    QList<QWidget *> controls = root->findChildren<QWidget *>();
    controls.prepend(root);
    for (QWidget *control : controls) {
        const QVariant role = control->property(kRoleProperty);
        if (role.isValid())
            PaintBackground(control, static_cast<controls::ColourRole>(role.toInt()));
    }
}

} // namespace quarn::main_window
