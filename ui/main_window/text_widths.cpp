#include "ui/main_window/text_widths.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

#include "controls/control_table.h"
#include "ui/qt_text.h"

namespace quarn::main_window {
namespace {

// Qt's line edit keeps this many pixels free at each end of its text; it is not a style metric.
constexpr int kInnerMargin = 2;

// Seven significant digits and a point: the longest text an ordinary result takes. Digits share
// one width in the window's face, so any seven of them stand for all.
constexpr char kWidestResult[] = "8888.888";

constexpr int kNarrowerWidths[] = { 95, 90, 85, 80 };

// The width a single-line box gives its text: the style's contents rectangle less the text
// margins and the two pixels the box keeps free on each side.
int TextRoom(const QLineEdit &box)
{
    // As QLineEdit describes its own frame to the style when it paints.
    QStyleOptionFrame frame;
    frame.initFrom(&box);
    frame.rect = box.rect();
    frame.lineWidth
        = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &box) : 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    const QRect contents = box.style()
                               ->subElementRect(QStyle::SE_LineEditContents, &frame, &box)
                               .marginsRemoved(box.textMargins());
    return contents.width() - 2 * kInnerMargin;
}

// Qt scrolls a text unless it fits with one pixel more for the caret.
bool Holds(const QLineEdit &box, const QFont &font, const QStringList &texts)
{
    const QFontMetrics metrics(font);
    return std::ranges::all_of(texts,
        [&](const QString &text) { return metrics.horizontalAdvance(text) + 1 <= TextRoom(box); });
}

void NarrowToHold(QLineEdit &box, const QStringList &texts)
{
    if (Holds(box, box.font(), texts))
        return;
    // Only the width is set on the box; everything else still comes from the window.
    QFont narrower;
    for (int stretch : kNarrowerWidths) {
        narrower.setStretch(stretch);
        if (Holds(box, narrower.resolve(box.font()), texts))
            break;
    }
    box.setFont(narrower);
}

} // namespace

void NarrowWhereTextsWouldNotFit(const WindowWidgets &widgets)
{
    for (const controls::ControlRow &row : controls::Controls()) {
        if (row.kind != controls::ControlKind::TextBox)
            continue;
        QStringList texts { FromUtf8(row.firstText) };
        if (row.readOnly)
            texts << QString::fromLatin1(kWidestResult);
        NarrowToHold(*widgets.control<QLineEdit>(row.id), texts);
    }
}

} // namespace quarn::main_window
