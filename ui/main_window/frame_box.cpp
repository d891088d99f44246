#include "ui/main_window/frame_box.h"

#include <QPainter>
#include <QStyle>

namespace quarn::main_window {
namespace {

// The caption starts this far in from the frame's left edge, with a gap this wide on each side
// of it where the edge is not drawn.
constexpr int kCaptionIndent = 8;
constexpr int kCaptionGap = 2;

} // namespace

FrameBox::FrameBox(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent)
{ }

void FrameBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QRect caption(
        kCaptionIndent, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionGap, metrics.height());
    // The edge runs through the middle of the caption's line.
    const int top = caption.center().y();
    const QRect edge(0, top, width() - 2, height() - top - 2);

    // Engraved: a shadow line, and a light one a pixel below and to the right.
    painter.save();
    painter.setClipRegion(QRegion(rect()).subtracted(caption));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(edge);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(edge.translated(1, 1));
    painter.restore();

    style()->drawItemText(&painter, caption.adjusted(kCaptionGap, 0, -kCaptionGap, 0),
        Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), title(), QPalette::WindowText);
}

} // namespace quarn::main_window
