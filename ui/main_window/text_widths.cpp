#include "ui/main_window/text_widths.h"

#include <QFontMetrics>
#include <QHash>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <vector>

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

// The widths of texts, each text laid out once in each font: laying a text out is what measuring
// it costs, and every result box is measured with the same widest result.
class TextWidths
{
public:
    int operator()(const QFont &font, const QString &text)
    {
        auto known = std::ranges::find(fonts_, font, &InFont::font);
        if (known == fonts_.end())
            known = fonts_.insert(fonts_.end(), InFont { font, {} });
        const auto width = known->widths.constFind(text);
        if (width != known->widths.constEnd())
            return *width;
        return *known->widths.insert(text, QFontMetrics(font).horizontalAdvance(text));
    }

private:
    struct InFont
    {
        QFont font;
        QHash<QString, int> widths;
    };
    std::vector<InFont> fonts_;
};

// Qt scrolls a text unless it fits with one pixel more for the caret.
bool Holds(const QLineEdit &box, const QFont &font, const QStringList &texts, TextWidths &widths)
{
    return std::ranges::all_of(
        texts, [&](const QString &text) { return widths(font, text) + 1 <= TextRoom(box); });
}

void NarrowToHold(QLineEdit &box, const QStringList &texts, TextWidths &widths)
{
    if (Holds(box, box.font(), texts, widths))
        return;
    // Only the width is set on the box; everything else still comes from the window.
    QFont narrower;
    for (int stretch : kNarrowerWidths) {
        narrower.setStretch(stretch);
        if (Holds(box, narrower.resolve(box.font()), texts, widths))
            break;
    }
    box.setFont(narrower);
}

} // namespace

void NarrowWhereTextsWouldNotFit(const WindowWidgets &widgets)
{
    TextWidths widths;
    for (const controls::ControlRow &row : controls::Controls()) {
        if (row.kind != controls::ControlKind::TextBox)
            continue;
        QStringList texts { FromUtf8(row.firstText) };
        if (row.readOnly)
            texts << QString::fromLatin1(kWidestResult);
        NarrowToHold(*widgets.control<QLineEdit>(row.id), texts, widths);
    }
}

} // namespace quarn::main_window
