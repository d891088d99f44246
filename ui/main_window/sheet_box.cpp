#include "ui/main_window/sheet_box.h"

#include <QLatin1String>
#include <QMimeData>

#include "calculation_sheet/calculation_sheet.h"

namespace quarn::main_window {
namespace {

// The line end of the sheet as the calculation sheet writes it.
constexpr QLatin1String kSheetLineEnd { kCrlf.data(), static_cast<qsizetype>(kCrlf.size()) };

} // namespace

SheetBox::SheetBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // Flat on the frame's face, long lines wrapped at the box's width, so only a vertical bar.
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Read-only, but the engineer can Tab into the sheet, select it with mouse or keys and copy it.
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    setUndoRedoEnabled(false);
}

void SheetBox::setSheetText(const QString &sheet)
{
    sheet_ = sheet;
    QString shown = sheet;
    shown.replace(kSheetLineEnd, QStringLiteral("\n"));
    setPlainText(shown);
}

QMimeData *SheetBox::createMimeDataFromSelection() const
{
    // A selection across lines reads back with paragraph separators; each stands for one CRLF.
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, kSheetLineEnd);
    auto *data = new QMimeData;
    data->setText(text);
    return data;
}

} // namespace quarn::main_window
